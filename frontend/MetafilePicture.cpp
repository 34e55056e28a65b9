#include "frontend/MetafilePicture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <libwmf/api.h>
#include <libwmf/gd.h>
#include "frontend/MetafileCost.h"
#include "platform/Error.h"

#include "platform/SharedLibrary.h"

namespace frontend {

namespace {

// libwmf and the dozen libraries it brings are opened when a metafile is
// first drawn, which few graphics sets ever ask for, rather than loaded with
// the program before its window shows.
struct Wmf {
  std::string Missing;  // why not, when a function was not found
  decltype(&::wmf_api_create) api_create = nullptr;
  decltype(&::wmf_api_destroy) api_destroy = nullptr;
  decltype(&::wmf_gd_function) gd_function = nullptr;
  decltype(&::wmf_mem_open) mem_open = nullptr;
  decltype(&::wmf_mem_close) mem_close = nullptr;
  decltype(&::wmf_scan) scan = nullptr;
  decltype(&::wmf_display_size) display_size = nullptr;
  decltype(&::wmf_play) play = nullptr;
};

Wmf OpenWmf() {
  Wmf w;
  const platform::SharedLibrary library = platform::OpenSharedLibrary("libwmf-0.2.so.7");
  std::string& e = w.Missing;
  using platform::Bind;
  const bool found = Bind(library, "wmf_api_create", w.api_create, e) &&
                     Bind(library, "wmf_api_destroy", w.api_destroy, e) &&
                     Bind(library, "wmf_gd_function", w.gd_function, e) &&
                     Bind(library, "wmf_mem_open", w.mem_open, e) && Bind(library, "wmf_mem_close", w.mem_close, e) &&
                     Bind(library, "wmf_scan", w.scan, e) && Bind(library, "wmf_display_size", w.display_size, e) &&
                     Bind(library, "wmf_play", w.play, e);
  if (found) e.clear();
  return w;
}

// The library, opened by the first metafile; throws when it cannot be.
const Wmf& Library() {
  static const Wmf wmf = OpenWmf();
  if (!wmf.Missing.empty()) throw platform::Error("metafiles cannot be drawn here: " + wmf.Missing);
  return wmf;
}

constexpr double kPixelsPerInch = 96;

std::uint32_t Word(const QByteArray& bytes, int at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1]))
                                                    << 8;
}

const char* Reason(wmf_error_t error) {
  switch (error) {
    case wmf_E_InsMem: return "out of memory";
    case wmf_E_BadFormat: return "a damaged metafile";
    case wmf_E_EOF: return "the metafile ends early";
    default: return "a metafile that cannot be drawn";
  }
}

void Check(wmf_error_t error) {
  if (error != wmf_E_None) throw platform::Error(Reason(error));
}

struct ApiDeleter {
  void operator()(wmfAPI* api) const { Library().api_destroy(api); }
};
using Api = std::unique_ptr<wmfAPI, ApiDeleter>;

// libwmf takes its tables as char*, which it only reads.
char* Text(const char* text) { return const_cast<char*>(text); }

// libwmf knows the PostScript fonts by name; the Liberation fonts, which the
// game already needs, stand in for them, as they do for Arial and its kin.
// The tables live as long as the library's handle.
struct FontTables {
  std::array<char*, 3> dirs{Text("/usr/share/fonts/truetype/liberation"), Text("/usr/share/fonts/truetype/liberation2"),
                            nullptr};
  std::array<wmfMapping, 13> files{{
      {Text("Times-Roman"), Text("LiberationSerif-Regular.ttf"), FT_ENCODING_NONE},
      {Text("Times-Italic"), Text("LiberationSerif-Italic.ttf"), FT_ENCODING_NONE},
      {Text("Times-Bold"), Text("LiberationSerif-Bold.ttf"), FT_ENCODING_NONE},
      {Text("Times-BoldItalic"), Text("LiberationSerif-BoldItalic.ttf"), FT_ENCODING_NONE},
      {Text("Helvetica"), Text("LiberationSans-Regular.ttf"), FT_ENCODING_NONE},
      {Text("Helvetica-Oblique"), Text("LiberationSans-Italic.ttf"), FT_ENCODING_NONE},
      {Text("Helvetica-Bold"), Text("LiberationSans-Bold.ttf"), FT_ENCODING_NONE},
      {Text("Helvetica-BoldOblique"), Text("LiberationSans-BoldItalic.ttf"), FT_ENCODING_NONE},
      {Text("Courier"), Text("LiberationMono-Regular.ttf"), FT_ENCODING_NONE},
      {Text("Courier-Oblique"), Text("LiberationMono-Italic.ttf"), FT_ENCODING_NONE},
      {Text("Courier-Bold"), Text("LiberationMono-Bold.ttf"), FT_ENCODING_NONE},
      {Text("Courier-BoldOblique"), Text("LiberationMono-BoldItalic.ttf"), FT_ENCODING_NONE},
      {nullptr, nullptr, FT_ENCODING_NONE},
  }};
};

Api MakeApi(FontTables& fonts) {
  wmfAPI_Options options{};
  const Wmf& wmf = Library();
  options.function = wmf.gd_function;
  options.fontdirs = fonts.dirs.data();
  options.font.ps = fonts.files.data();
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_FONTDIRS | WMF_OPT_FONTMAP | WMF_OPT_IGNORE_NONFATAL |
                              WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  const wmf_error_t error = wmf.api_create(&api, flags, &options);
  Api owned(api);
  Check(error);
  return owned;
}

// Where libwmf writes the drawn picture, as a PNG in memory: the picture it
// then frees itself, which the raw image it can hand out it never would.
class MemoryStream {
 public:
  MemoryStream() : file_(open_memstream(&buffer_, &size_)) {
    if (file_ == nullptr) throw platform::Error("out of memory");
  }
  ~MemoryStream() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(buffer_);
  }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;
  FILE* File() const { return file_; }
  QByteArray Close() {
    const bool written = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written) throw platform::Error("out of memory");
    return QByteArray(buffer_, static_cast<qsizetype>(size_));
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  FILE* file_;
};

std::string SizeText(unsigned width, unsigned height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

}  // namespace

bool LooksLikeMetafile(const QByteArray& bytes) {
  if (bytes.size() < 18) return false;
  if (Word(bytes, 0) == 0xCDD7 && Word(bytes, 2) == 0x9AC6) return true;  // the placeable header's key
  const std::uint32_t type = Word(bytes, 0), headerWords = Word(bytes, 2), version = Word(bytes, 4);
  return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

QImage RenderMetafile(const QByteArray& bytes, QSize shown) {
  if (bytes.size() > kMaxMetafileBytes) throw platform::Error("a metafile larger than 16 MiB");
  // Declared in this order so that the library's handle, which may still
  // write to the stream when it goes, goes first.
  FontTables fonts;
  MemoryStream png;
  Api api = MakeApi(fonts);
  const Wmf& wmf = Library();
  QByteArray input = bytes;  // libwmf reads from memory it may not own as const
  Check(wmf.mem_open(api.get(), reinterpret_cast<unsigned char*>(input.data()), input.size()));
  wmfD_Rect box{};
  Check(wmf.scan(api.get(), 0, &box));
  unsigned width = 0, height = 0;
  Check(wmf.display_size(api.get(), &width, &height, kPixelsPerInch, kPixelsPerInch));
  if (width == 0 || height == 0) throw platform::Error("an empty metafile");
  if (width > kMaxMetafileSide || height > kMaxMetafileSide)
    throw platform::Error(SizeText(width, height) + ", larger than a picture may be (" +
                          std::to_string(kMaxMetafileSide) + " a side)");
  const MetafileCost cost = MetafileDrawingCost(bytes, width, height);
  if (cost.Records > kMaxMetafileRecords || cost.Pixels > kMaxMetafilePaint)
    throw platform::Error(std::to_string(cost.Records) + " records over " + SizeText(width, height) +
                          ", more than a picture may take to draw");
  // Only what is shown is kept.
  const unsigned drawnWidth = std::min(width, static_cast<unsigned>(std::max(1, shown.width())));
  const unsigned drawnHeight = std::min(height, static_cast<unsigned>(std::max(1, shown.height())));
  box.BR.x = box.TL.x + (box.BR.x - box.TL.x) * drawnWidth / width;
  box.BR.y = box.TL.y + (box.BR.y - box.TL.y) * drawnHeight / height;
  width = drawnWidth;
  height = drawnHeight;
  wmf_gd_t* device = WMF_GD_GetData(api.get());
  device->type = wmf_gd_png;
  device->flags |= WMF_GD_OUTPUT_FILE;
  device->file = png.File();
  device->bbox = box;
  device->width = width;
  device->height = height;
  Check(wmf.play(api.get(), 0, &box));
  wmf.mem_close(api.get());
  api.reset();  // finishes the PNG
  QImage picture = QImage::fromData(png.Close(), "PNG");
  if (picture.isNull()) throw platform::Error("a metafile that cannot be drawn");
  return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace frontend
