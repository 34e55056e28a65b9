// Between the bytes of the data files and the texts the windows show.
//
// The data files (graphics sets, level lists) are 8-bit text from the old
// platform, whose texts were in the Windows ANSI code page 1252; sets written
// on this platform are likely UTF-8. A byte string that is valid UTF-8 and not
// plain ASCII is therefore read as UTF-8, anything else as code page 1252
// (Latin-1 with the printable extras in 0x80..0x9F). Windows-1252 text that
// happens to form valid UTF-8 needs two or more high bytes in a row of exact
// shapes, which real sentences in Western languages almost never do.
//
// File names are another matter: they are handed to the file system as the
// bytes they are, never re-encoded, and turned into texts only for showing or
// from what the user picked in a file list.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace platform {

// Bytes from a data file, or a library's error text, for showing.
QString FromDataText(std::string_view bytes);

// A text typed or shown, as the old platform would have stored it: code page
// 1252, with '?' for what that code page cannot hold.
std::string ToDataText(const QString& text);

// File names in the file system's own encoding (QFile::encodeName/decodeName).
QString FromFileName(const std::string& name);
std::string ToFileName(const QString& name);

}  // namespace platform
