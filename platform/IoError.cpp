#include "platform/IoError.h"

#include <cerrno>
#include <utility>

namespace platform {

std::string IoErrorText(int code) {
  switch (code) {
    case kFileNotFound: return "File not found";
    case kInvalidFilename: return "Invalid filename";
    case kTooManyOpenFiles: return "Too many open files";
    case kFileAccessDenied: return "File access denied";
    case kInvalidDrive: return "Invalid drive";
    case kReadBeyondEndOfFile: return "Read beyond end of file";
    case kDiskFull: return "Disk full";
    case kInvalidNumericInput: return "Invalid numeric input";
    // Codes without a case end up here: kFileTooLarge would read "I/O error 8".
    default: return "I/O error " + std::to_string(code);
  }
}

// EBADF, 9 on Linux, has no case and becomes 1009.
int IoCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return kFileNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP: return kInvalidFilename;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY: return kFileAccessDenied;
    case ENODEV:
    case ENXIO: return kInvalidDrive;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return kDiskFull;
    case EIO: return kHardwareFailure;
    // Codes of our own system, kept clear of the old library's numbers.
    default: return 1000 + err;
  }
}

IoError::IoError(int code, std::string fileName)
    : Error(IoErrorText(code), code, std::move(fileName), IoErrorText(code)) {}

IoError::IoError(int code, std::string fileName, std::string cause)
    : Error(fileName.empty() ? cause : fileName + ": " + cause, code, fileName, cause) {}

IoError ErrnoError(int err, const std::string& fileName) {
  const int code = IoCodeFromErrno(err);
  switch (err) {
    case ELOOP: return IoError(code, fileName, "it is a link that leads round in a loop");
    case EISDIR: return IoError(code, fileName, "it is a folder, not a file");
    case EBADF: return IoError(code, fileName, "it is not open");
    // The file size limit (ulimit -f), not a full disk: the old text would
    // send the user looking for room that is there.
    case EFBIG: return IoError(code, fileName, "File too large");
    // Longer than the system takes a path (PATH_MAX), though the name is fine.
    case ENAMETOOLONG: return IoError(code, fileName, "the path is too long");
    default: return IoError(code, fileName);
  }
}

}  // namespace platform
