// Small Windows metafiles written record by record, for the tests of what
// draws them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace testing_support {

class Metafile {
 public:
  // A picture `width` x `height` logical units, `perInch` of them an inch;
  // without the placeable header when perInch is 0.
  Metafile(int width, int height, int perInch) : width_(width), height_(height), perInch_(perInch) {
    Record(0x020B, {0, 0});           // SetWindowOrg y x
    Record(0x020C, {height, width});  // SetWindowExt y x
    Record(0x02FA, {5, 0, 0, 0, 0});  // CreatePenIndirect: no pen, object 0
    Record(0x012D, {0});              // SelectObject 0
  }
  // A rectangle filled with one colour, through a brush made, used and freed.
  Metafile& Fill(int left, int top, int right, int bottom, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Record(0x02FC, {0, r | g << 8, b, 0});  // CreateBrushIndirect: solid, object 1
    Record(0x012D, {1});
    Record(0x041B, {bottom, right, top, left});  // Rectangle
    Record(0x01F0, {1});                         // DeleteObject 1
    return *this;
  }
  // Black text in bold Arial, `height` units tall, from its top-left corner.
  Metafile& Text(int left, int top, int height, const std::string& text) {
    std::string font;
    PutWords(font, {-height, 0, 0, 0, 700, 0, 0, 0, 0});  // LOGFONT: height ... weight, then eight bytes
    std::string face = "Arial";
    face.resize(32, '\0');
    font += face;
    RecordBytes(0x02FB, font);  // CreateFontIndirect, object 1
    Record(0x012D, {1});
    Record(0x0209, {0, 0});  // SetTextColor black
    Record(0x0102, {1});     // SetBkMode transparent
    std::string out;
    PutWords(out, {static_cast<int>(text.size())});
    out += text;
    if (text.size() % 2 != 0) out += '\0';
    PutWords(out, {top, left});
    RecordBytes(0x0521, out);  // TextOut
    Record(0x01F0, {1});
    return *this;
  }
  std::string Bytes() const {
    std::string records = records_;
    PutWords(records, {3, 0, 0});  // the end record
    std::string file;
    if (perInch_ > 0) {
      std::string placeable;
      PutWords(placeable, {0xCDD7, 0x9AC6, 0, 0, 0, width_, height_, perInch_, 0, 0});
      int sum = 0;
      for (std::size_t i = 0; i < placeable.size(); i += 2)
        sum ^= static_cast<std::uint8_t>(placeable[i]) | static_cast<std::uint8_t>(placeable[i + 1]) << 8;
      PutWords(placeable, {sum});
      file = placeable;
    }
    const int words = static_cast<int>((18 + records.size()) / 2);
    PutWords(file, {1, 9, 0x0300, words & 0xFFFF, words >> 16, 2, largest_, 0, 0});
    return file + records;
  }

 private:
  static void PutWords(std::string& out, std::initializer_list<int> words) {
    for (int w : words) {
      out += static_cast<char>(w & 0xFF);
      out += static_cast<char>((w >> 8) & 0xFF);
    }
  }
  void Record(int function, std::initializer_list<int> parameters) {
    std::string bytes;
    PutWords(bytes, parameters);
    RecordBytes(function, bytes);
  }
  void RecordBytes(int function, const std::string& parameters) {
    const int size = 3 + static_cast<int>(parameters.size() / 2);
    largest_ = std::max(largest_, size);
    PutWords(records_, {size, 0, function});
    records_ += parameters;
  }
  int width_, height_, perInch_, largest_ = 0;
  std::string records_;
};

}  // namespace testing_support
