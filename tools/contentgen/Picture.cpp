/*
 * Runs a drawing script and returns the finished picture with its bit depth. Execute walks the
 * lines in order, an Args hands the words of a line to the command's handler, and the handler
 * turns them into pieces that are filled on the canvas under the current placement. The canvas is
 * made by the first command that draws, so size and smoothing must be settled before it. Colours,
 * numbers, keys, fonts and drawings are shared state that later lines read, including lines run
 * through "use", while "image" runs a separate Painter.
 */
#include "tools/contentgen/Picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "tools/contentgen/Bytes.h"
#include "tools/contentgen/Canvas.h"
#include "tools/contentgen/Font.h"
#include "tools/contentgen/Random.h"
#include "tools/contentgen/ScriptText.h"

namespace contentgen {
namespace {

// Stops a drawing that uses itself, directly or through others, before the recursion exhausts the
// stack. The top level counts as 0, so 16 uses may be nested.
constexpr int kMaxUseDepth = 16;
// The same guard for "image". Pictures at depths 0 to 3 may paste another, so a chain holds at
// most five pictures.
constexpr int kMaxPictureDepth = 4;

// The words of one command, read in order with messages that name the line.
class Args {
 public:
  using Numbers = std::map<std::string, double>;
  // Only references are kept, so the line and the table of numbers must outlive this object.
  Args(const ScriptLine& line, const Numbers& numbers) : line_(line), numbers_(numbers) {}
  const std::string& where() const { return line_.where; }
  const std::filesystem::path& dir() const { return line_.dir; }
  std::string Peek() const { return More() ? line_.words[next_] : std::string(); }
  bool More() const { return next_ < line_.words.size(); }
  std::size_t Left() const { return line_.words.size() - next_; }
  const std::string& Word(const char* what) {
    if (!More()) Fail(std::string("missing ") + what);
    return line_.words[next_++];
  }
  // A word such as "$w" is looked up without its dollar sign, and anything else must be a number
  // to its last character. "-$w" is therefore refused, as is a lone "$".
  double Number(const char* what) {
    const std::string& word = Word(what);
    if (word.size() > 1 && word[0] == '$') {
      const auto named = numbers_.find(word.substr(1));
      if (named == numbers_.end()) Fail("unknown number \"" + word + "\"");
      return named->second;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
      Fail(std::string("expected a number for ") + what + ", not \"" + word + "\"");
    return value;
  }
  int Whole(const char* what, int low, int high) {
    const double value = Number(what);
    // The range is tested while the value is still a double, because casting one that does not fit
    // an int is undefined. "1e3" and "4.0" count as whole numbers.
    if (value != std::floor(value) || value < low || value > high)
      Fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(value);
  }
  std::vector<Point> Points(const char* what) {
    // Takes every word that is left, so points have to come last in a command. An odd count is
    // reported before any pair is read.
    if (Left() % 2 != 0) Fail(std::string("the ") + what + " need pairs of numbers");
    std::vector<Point> points;
    while (More()) {
      const double x = Number(what);
      points.push_back({x, Number(what)});
    }
    return points;
  }
  // Turns leftover words into an error, so that a mistyped or surplus argument is not silently
  // ignored.
  void End() const {
    if (More()) Fail("unexpected \"" + line_.words[next_] + "\"");
  }
  [[noreturn]] void Fail(const std::string& message) const { throw ContentError(line_.where + ": " + message); }

 private:
  const ScriptLine& line_;
  const Numbers& numbers_;
  // Word 0 is the command itself, so reading starts at 1.
  std::size_t next_ = 1;
};

// Accepts #rrggbb and #rrggbbaa, so "#ff000080" is red with an alpha of 128 / 255, about 0.5.
// Anything else gives no value instead of an error, which lets ColourOf try the word as a name.
std::optional<Paint> Literal(const std::string& word) {
  if (word.size() != 7 && word.size() != 9) return std::nullopt;
  if (word[0] != '#' || word.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return std::nullopt;
  const auto hex = [&word](int at) { return std::stoi(word.substr(at, 2), nullptr, 16); };
  return Paint{static_cast<double>(hex(1)), static_cast<double>(hex(3)), static_cast<double>(hex(5)),
               word.size() == 9 ? hex(7) / 255.0 : 1.0};
}

// t is 0 for a and 1 for b and is not clamped. A channel going from 100 to 200 at t = 0.25 becomes
// 125, and alpha is mixed the same way.
Paint Mix(const Paint& a, const Paint& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.alpha + (b.alpha - a.alpha) * t};
}

// The body is a view into the caller's lines, without the opening line and the "end".
struct Block {
  std::span<const ScriptLine> body;
  std::size_t next;  // the line after its "end"
};

// The state of one picture while its script runs. Names have no scopes: what a used drawing sets
// stays set after it.
class Painter {
 public:
  explicit Painter(int depth) : depth_(depth) {}

  Picture Run(const std::vector<ScriptLine>& lines) {
    Execute(lines, Affine{}, 0);
    // A script that only sets a size still gives a blank picture. One without a size fails here.
    if (!canvas_) Start(lines.empty() ? "empty script" : lines.front().where);
    return {canvas_->Resolve(), bits_};
  }

 private:
  using Handler = void (Painter::*)(Args&, const Affine&);

  void Execute(std::span<const ScriptLine> lines, const Affine& place, int useDepth) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const ScriptLine& line = lines[i];
      const std::string& command = line.words[0];
      // These two own the lines after them, so they are handled here and not through the table of
      // handlers, which see a single line.
      if (command == "define" || command == "pixels") {
        const Block block = BlockAt(lines, i);
        Args args(line, numbers_);
        if (command == "define") {
          // The lines are stored unread, so their colours and $numbers are looked up at each "use"
          // with the values of that moment. Defining a name again replaces the drawing.
          shapes_[args.Word("the drawing's name")] = std::vector<ScriptLine>(block.body.begin(), block.body.end());
          args.End();
        } else {
          Pixels(args, block.body, place);
        }
        // The loop's own step then lands on the line after "end".
        i = block.next - 1;
      } else if (command == "use") {
        Use(line, place, useDepth);
      } else if (command == "end") {
        // BlockAt consumes the "end" of each block, so only a stray one gets here.
        throw ContentError(line.where + ": \"end\" without \"define\" or \"pixels\"");
      } else {
        const auto handler = Handlers().find(command);
        if (handler == Handlers().end()) throw ContentError(line.where + ": unknown command \"" + command + "\"");
        Args args(line, numbers_);
        (this->*handler->second)(args, place);
        args.End();
      }
    }
  }

  // Counts open blocks so that a "pixels" inside a "define" keeps its own "end". For define,
  // pixels, end, end the count runs 1, 2, 1, 0 and the block closes at the second "end".
  static Block BlockAt(std::span<const ScriptLine> lines, std::size_t start) {
    int open = 0;
    for (std::size_t i = start; i < lines.size(); ++i) {
      const std::string& w = lines[i].words[0];
      if (w == "define" || w == "pixels") ++open;
      if (w == "end" && --open == 0) return {lines.subspan(start + 1, i - start - 1), i + 1};
    }
    throw ContentError(lines[start].where + ": no \"end\" for this \"" + lines[start].words[0] + "\"");
  }

  // A new command needs an entry here and a handler that reads all its words, since Execute
  // rejects whatever is left over.
  static const std::map<std::string, Handler>& Handlers() {
    static const std::map<std::string, Handler> table{
        {"picture", &Painter::PictureSize},
        {"smooth", &Painter::Smooth},
        {"colour", &Painter::Colour},
        {"font", &Painter::LoadFont},
        {"key", &Painter::Key},
        {"fill", &Painter::FillAll},
        {"rect", &Painter::Rect},
        {"ellipse", &Painter::Ellipse},
        {"circle", &Painter::Circle},
        {"poly", &Painter::Poly},
        {"line", &Painter::Line},
        {"curve", &Painter::Curve},
        {"arc", &Painter::Arc},
        {"spline", &Painter::Spline},
        {"gradient", &Painter::Gradient},
        {"grass", &Painter::Grass},
        {"dots", &Painter::Dots},
        {"puffs", &Painter::Puffs},
        {"text", &Painter::Text},
        {"image", &Painter::PasteImage},
        {"number", &Painter::SetNumber},
    };
    return table;
  }

  // Every command that draws comes through here. The first call fixes the size and smoothing for
  // good, and a width of 0 means that no size was given, as "picture" accepts 1 or more.
  Canvas& Start(const std::string& where) {
    if (!canvas_) {
      if (width_ == 0) throw ContentError(where + ": drawing before \"picture WIDTH HEIGHT\"");
      canvas_ = std::make_unique<Canvas>(width_, height_, smooth_);
    }
    return *canvas_;
  }

  void Draw(Args& args, std::span<const Piece> pieces, const Affine& place, const Paint& paint) {
    Start(args.where()).Fill(pieces, place, paint);
  }

  // Literals are tried first. That hides no named colour, because Colour refuses names that look
  // like one.
  Paint ColourOf(Args& args) {
    const std::string& word = args.Word("a colour");
    if (const auto literal = Literal(word)) return *literal;
    const auto named = colours_.find(word);
    if (named == colours_.end()) args.Fail("unknown colour \"" + word + "\"");
    return named->second;
  }

  // picture WIDTH HEIGHT [BITS]
  void PictureSize(Args& args, const Affine&) {
    if (canvas_ || width_ != 0) args.Fail("the picture's size is given twice");
    width_ = args.Whole("the width", 1, 4096);
    height_ = args.Whole("the height", 1, 4096);
    if (args.More()) {
      bits_ = args.Whole("the bits a pixel", 4, 24);
      // Whole can only check a range, so the values between the three allowed depths are ruled out
      // here. The depth is passed on with the result and does not affect the drawing.
      if (bits_ != 4 && bits_ != 8 && bits_ != 24) args.Fail("a bitmap has 4, 8 or 24 bits a pixel");
    }
  }

  // smooth SAMPLES: samples a pixel in each direction, 1 for hard edges
  void Smooth(Args& args, const Affine&) {
    // The canvas receives the sample count when it is made, so a later change would have no
    // effect.
    if (canvas_) args.Fail("\"smooth\" must come before the first drawing");
    smooth_ = args.Whole("the samples", 1, 8);
  }

  // colour NAME VALUE | colour NAME mix A B T | colour NAME fade A ALPHA
  void Colour(Args& args, const Affine&) {
    const std::string name = args.Word("the colour's name");
    if (Literal(name)) args.Fail("a colour name cannot look like a colour value");
    // "mix" or "fade" in this place is taken as the operation, even if a colour has that name.
    if (args.Peek() == "mix") {
      args.Word("mix");
      const Paint a = ColourOf(args), b = ColourOf(args);
      colours_[name] = Mix(a, b, args.Number("the mix"));
    } else if (args.Peek() == "fade") {
      args.Word("fade");
      Paint a = ColourOf(args);
      // Multiplies instead of replacing, so fading a colour of alpha 0.5 by 0.5 gives 0.25.
      a.alpha *= args.Number("the alpha");
      colours_[name] = a;
    } else {
      colours_[name] = ColourOf(args);
    }
  }

  // number NAME VALUE: then $NAME stands for VALUE wherever a number goes
  void SetNumber(Args& args, const Affine&) {
    const std::string name = args.Word("the number's name");
    // The value may itself be a $number, and setting a name again changes it for the lines run
    // afterwards.
    numbers_[name] = args.Number("the value");
  }

  void LoadFont(Args& args, const Affine&) {
    // Relative to the directory of the script line, not to the working directory. A second "font"
    // replaces the first for later text.
    const std::filesystem::path file = args.dir() / args.Word("the font file");
    font_ = std::make_unique<Font>(ParseFont(ReadText(file), file.string()));
  }

  // key CHARACTER COLOUR: what a character of a "pixels" block paints
  void Key(Args& args, const Affine&) {
    const std::string& c = args.Word("the key character");
    if (c.size() != 1 || c == ".") args.Fail("a key is one character other than '.'");
    // Stores the paint itself, so redefining the colour's name later leaves the key as it was.
    keys_[c[0]] = ColourOf(args);
  }

  void FillAll(Args& args, const Affine&) {
    const Paint paint = ColourOf(args);
    const std::vector<Piece> all{RectPiece(0, 0, width_, height_)};
    // Uses the identity placement, so the whole picture is covered even when the command sits in a
    // scaled or turned drawing.
    Draw(args, all, Affine{}, paint);
  }

  void Rect(Args& args, const Affine& place) {
    const Paint paint = ColourOf(args);
    const double x = args.Number("x"), y = args.Number("y"), w = args.Number("the width"),
                 h = args.Number("the height");
    const std::vector<Piece> pieces{RectPiece(x, y, w, h)};
    Draw(args, pieces, place, paint);
  }

  void Ellipse(Args& args, const Affine& place) {
    const Paint paint = ColourOf(args);
    EllipsePiece e;
    e.centre.x = args.Number("the centre");
    e.centre.y = args.Number("the centre");
    e.rx = args.Number("the x radius");
    e.ry = args.Number("the y radius");
    if (args.More()) {
      if (args.Word("turn") != "turn") args.Fail("expected \"turn DEGREES\"");
      e.turn = args.Number("the turn");
    }
    const std::vector<Piece> pieces{e};
    Draw(args, pieces, place, paint);
  }

  void Circle(Args& args, const Affine& place) {
    const Paint paint = ColourOf(args);
    EllipsePiece e;
    e.centre.x = args.Number("the centre");
    e.centre.y = args.Number("the centre");
    e.rx = e.ry = args.Number("the radius");
    const std::vector<Piece> pieces{e};
    Draw(args, pieces, place, paint);
  }

  void Poly(Args& args, const Affine& place) {
    const Paint paint = ColourOf(args);
    PolygonPiece poly{args.Points("corners")};
    if (poly.points.size() < 3) args.Fail("a polygon needs three corners");
    const std::vector<Piece> pieces{poly};
    Draw(args, pieces, place, paint);
  }

  void Line(Args& args, const Affine& place) {
    const Paint paint = ColourOf(args);
    const double width = args.Number("the pen width");
    const std::vector<Point> points = args.Points("points");
    if (points.empty()) args.Fail("a line needs a point");
    Draw(args, Stroke(points, width), place, paint);
  }

  // curve COLOUR WIDTH X0 Y0 then three points a Bezier segment
  void Curve(Args& args, const Affine& place) {
    const Paint paint = ColourOf(args);
    const double width = args.Number("the pen width");
    const std::vector<Point> controls = args.Points("control points");
    // Adjoining segments share a point: 4 points make one segment and 7 make two, while 5 or 6
    // would leave one unfinished.
    if (controls.size() < 4 || (controls.size() - 1) % 3 != 0) args.Fail("a curve needs 1 + 3n control points");
    Draw(args, Stroke(BezierPoints(controls), width), place, paint);
  }

  // spline COLOUR WIDTH X Y X Y ...: a smooth pen stroke through the points
  void Spline(Args& args, const Affine& place) {
    const Paint paint = ColourOf(args);
    const double width = args.Number("the pen width");
    const std::vector<Point> through = args.Points("points");
    if (through.size() < 2) args.Fail("a spline needs two points");
    Draw(args, Stroke(BezierPoints(SplineControls(through), 12), width), place, paint);
  }

  // arc COLOUR WIDTH CX CY RX RY FROM TO
  void Arc(Args& args, const Affine& place) {
    const Paint paint = ColourOf(args);
    const double width = args.Number("the pen width");
    const double cx = args.Number("the centre"), cy = args.Number("the centre");
    const double rx = args.Number("the x radius"), ry = args.Number("the y radius");
    const double from = args.Number("the start angle"), to = args.Number("the end angle");
    Draw(args, Stroke(ArcPoints({cx, cy}, rx, ry, from, to), width), place, paint);
  }

  // gradient TOP BOTTOM X Y W H
  void Gradient(Args& args, const Affine& place) {
    const Paint top = ColourOf(args), bottom = ColourOf(args);
    const double x = args.Number("x"), y = args.Number("y"), w = args.Number("the width"),
                 h = args.Number("the height");
    // FillRows takes opposite corners, not a size: x 10, y 20, width 30 and height 40 become the
    // box from (10, 20) to (40, 60).
    Start(args.where()).FillRows({x, y, x + w, y + h}, place, top, bottom);
  }

  // grass COLOUR1 COLOUR2 COUNT SEED X Y W H LENGTH WIDTH: blades rooted in
  // the box, the nearer (lower) ones drawn last.
  void Grass(Args& args, const Affine& place) {
    const Paint a = ColourOf(args), b = ColourOf(args);
    const int count = args.Whole("the count", 0, 100000);
    Scatter scatter(static_cast<std::uint64_t>(args.Whole("the seed", 0, 1 << 30)));
    const double x = args.Number("x"), y = args.Number("y"), w = args.Number("the width"),
                 h = args.Number("the height");
    const double length = args.Number("the length"), width = args.Number("the blade width");
    struct Blade {
      Point root, tip, bend;
      Paint paint;
    };
    std::vector<Blade> blades;
    for (int i = 0; i < count; ++i) {
      // A braced list is evaluated from left to right, so the draw for x comes before the draw for
      // y with any compiler. As plain function arguments the order would be open.
      const Point root{x + scatter.Unit() * w, y + scatter.Unit() * h};
      const double lean = scatter.Between(-0.45, 0.45), size = length * scatter.Between(0.6, 1.2);
      // The lean is an angle from upright in radians. Since y grows downwards, subtracting the
      // cosine puts the tip above the root.
      const Point tip{root.x + std::sin(lean) * size, root.y - std::cos(lean) * size};
      // The midpoint, pushed back against the lean by 15% of the sideways reach. If the tip is 4
      // to the right of the root, the bend is at 2 - 0.6 = 1.4, so the blade rises steeply and
      // then tips over.
      const Point bend{(root.x + tip.x) / 2 - std::sin(lean) * size * 0.15, (root.y + tip.y) / 2};
      blades.push_back({root, tip, bend, Mix(a, b, scatter.Unit())});
    }
    // Stable, so blades rooted at the same height keep the order they were made in and overlap the
    // same way with any standard library.
    std::stable_sort(blades.begin(), blades.end(), [](const Blade& p, const Blade& q) { return p.root.y < q.root.y; });
    for (const Blade& blade : blades) {
      std::vector<Piece> pieces = Stroke({blade.root, blade.bend}, width);
      // The upper half is drawn at 60% of the width, so a blade 2 wide narrows to 1.2. Both halves
      // go into one Draw call with one paint.
      const std::vector<Piece> top = Stroke({blade.bend, blade.tip}, width * 0.6);
      pieces.insert(pieces.end(), top.begin(), top.end());
      Draw(args, pieces, place, blade.paint);
    }
  }

  // dots COLOUR1 COLOUR2 COUNT SEED X Y W H RADIUS
  void Dots(Args& args, const Affine& place) {
    const Paint a = ColourOf(args), b = ColourOf(args);
    const int count = args.Whole("the count", 0, 100000);
    Scatter scatter(static_cast<std::uint64_t>(args.Whole("the seed", 0, 1 << 30)));
    const double x = args.Number("x"), y = args.Number("y"), w = args.Number("the width"),
                 h = args.Number("the height");
    const double radius = args.Number("the radius");
    for (int i = 0; i < count; ++i) {
      EllipsePiece e{{x + scatter.Unit() * w, y + scatter.Unit() * h}, 0, 0, 0};
      // Varies the size by up to 30% either way: a radius of 10 gives dots from 7 to 13.
      e.rx = e.ry = radius * scatter.Between(0.7, 1.3);
      const std::vector<Piece> pieces{e};
      Draw(args, pieces, place, Mix(a, b, scatter.Unit()));
    }
  }

  // puffs COLOUR1 COLOUR2 COUNT SEED CX CY RX RY RADIUS: round tufts inside an
  // ellipse, for wool, clouds and bushes.
  void Puffs(Args& args, const Affine& place) {
    const Paint a = ColourOf(args), b = ColourOf(args);
    const int count = args.Whole("the count", 0, 100000);
    Scatter scatter(static_cast<std::uint64_t>(args.Whole("the seed", 0, 1 << 30)));
    const double cx = args.Number("the centre"), cy = args.Number("the centre");
    const double rx = args.Number("the x radius"), ry = args.Number("the y radius");
    const double radius = args.Number("the radius");
    for (int i = 0; i < count; ++i) {
      double u = 0, v = 0;
      // Draws from the square around the unit circle until a point falls inside it, which about
      // 79% do (pi / 4). Scaling by the radii afterwards turns the circle into the ellipse. Only
      // the centres are confined, so tufts can stick out past its edge.
      do {
        u = scatter.Between(-1, 1);
        v = scatter.Between(-1, 1);
      } while (u * u + v * v > 1);
      EllipsePiece e{{cx + u * rx, cy + v * ry}, 0, 0, 0};
      e.rx = e.ry = radius * scatter.Between(0.75, 1.25);
      const std::vector<Piece> pieces{e};
      Draw(args, pieces, place, Mix(a, b, scatter.Unit()));
    }
  }

  // text COLOUR SIZE X Y "TEXT" [left|centre|right]
  void Text(Args& args, const Affine& place) {
    if (!font_) args.Fail("text before \"font FILE\"");
    const Paint paint = ColourOf(args);
    const double size = args.Number("the size");
    double x = args.Number("x");
    const double y = args.Number("y");
    const std::string text = args.Word("the text");
    const std::string align = args.More() ? args.Word("the alignment") : "left";
    // From font pixels to drawing units. A text 7 font pixels wide at size 2 measures 14, so
    // centred on x = 50 it starts at 43.
    const double width = TextWidth(*font_, text) * size;
    if (align == "centre")
      x -= width / 2;
    else if (align == "right")
      x -= width;
    else if (align != "left")
      args.Fail("the alignment is left, centre or right");
    // Comes after the alignment, because halving an odd width leaves a fraction: a width of 15
    // centred on 50 starts at 42.5 and is moved to 42.
    x = std::floor(x);  // whole pixels keep the letters sharp
    try {
      Draw(args, TextPieces(*font_, text, {x, y}, size), place, paint);
    } catch (const ContentError& e) {
      // TextPieces knows the font but not the script, so its complaint about an unknown character
      // gets the file and line here.
      args.Fail(e.what());
    }
  }

  // image FILE X Y: another picture source, drawn at its own size
  void PasteImage(Args& args, const Affine& place) {
    if (depth_ >= kMaxPictureDepth) args.Fail("pictures nested too deeply");
    const std::filesystem::path file = args.dir() / args.Word("the picture source");
    // Only the corner goes through the placement. The pixels are copied one to one, so a
    // surrounding scale, turn or mirror moves the picture without changing it.
    const Point at = place({args.Number("x"), args.Number("y")});
    // The fresh Painter shares no colours, numbers, keys or font with this one. Only its image is
    // used, and its bit depth is dropped.
    const Image image = Painter(depth_ + 1).Run(ReadScript(file)).image;
    Canvas& canvas = Start(args.where());
    const int x0 = static_cast<int>(std::lround(at.x)), y0 = static_cast<int>(std::lround(at.y));
    // Copies the full rectangle, background included, so whatever was drawn under it is replaced.
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) canvas.SetPixel(x0 + x, y0 + y, image.at(x, y));
  }

  // pixels X Y SIZE, then rows of key characters ('.' leaves the pixel alone)
  void Pixels(Args& args, std::span<const ScriptLine> rows, const Affine& place) {
    const double x = args.Number("x"), y = args.Number("y"), size = args.Number("the pixel size");
    // Execute calls End for handlers in the table but not for this method.
    args.End();
    // Squares are gathered by key so that each colour needs one Draw call. The calls follow the
    // order of the key characters, not of the rows, which is harmless because each cell has its
    // own square. All rows are checked before the first call.
    std::map<char, std::vector<Piece>> byKey;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].words.size() != 1) throw ContentError(rows[r].where + ": a row of pixels is one word");
      const std::string& row = rows[r].words[0];
      for (std::size_t c = 0; c < row.size(); ++c) {
        if (row[c] == '.') continue;
        if (!keys_.contains(row[c])) throw ContentError(rows[r].where + ": no key for '" + row[c] + "'");
        byKey[row[c]].push_back(RectPiece(x + c * size, y + r * size, size, size));
      }
    }
    for (const auto& [key, pieces] : byKey) Draw(args, pieces, place, keys_.at(key));
  }

  // use NAME X Y [scale S] [stretch SX SY] [turn DEGREES] [mirror]
  void Use(const ScriptLine& line, const Affine& place, int useDepth) {
    Args args(line, numbers_);
    const std::string name = args.Word("the drawing's name");
    const auto shape = shapes_.find(name);
    if (shape == shapes_.end()) args.Fail("no drawing named \"" + name + "\"");
    if (useDepth >= kMaxUseDepth) args.Fail("drawings used inside each other too deeply");
    const double x = args.Number("x"), y = args.Number("y");
    // Moves and turns collect in inner, scales and mirrors in last. Keeping them apart makes the
    // result independent of whether a scale is written before or after a turn.
    Affine inner = Affine::Translate(x, y);
    Affine last;
    while (args.More()) {
      const std::string& word = args.Word("an option");
      if (word == "scale") {
        const double s = args.Number("the scale");
        last = last * Affine::Scale(s, s);
      } else if (word == "stretch") {
        const double sx = args.Number("the x scale");
        last = last * Affine::Scale(sx, args.Number("the y scale"));
      } else if (word == "turn") {
        inner = inner * Affine::Turn(args.Number("the turn"));
      } else if (word == "mirror") {
        // Flips about the drawing's own origin, so a drawing that should mirror in place has to be
        // centred on x = 0.
        last = last * Affine::Scale(-1, 1);
      } else {
        args.Fail("unknown option \"" + word + "\"; expected scale, stretch, turn or mirror");
      }
    }
    const std::vector<ScriptLine> body = shape->second;  // a copy: the drawing may define others
    // The rightmost placement acts first: a point is scaled, then turned, then moved, then placed
    // by the surrounding drawing. With "100 50 scale 2 turn 90" the point (3, 0) becomes (6, 0),
    // then (0, 6), then (100, 56).
    Execute(body, place * inner * last, useDepth + 1);
  }

  int depth_;
  // Zero width means no "picture" line yet. The other two hold the defaults for scripts that give
  // no bits or no "smooth".
  int width_ = 0, height_ = 0, bits_ = 24, smooth_ = 4;
  // Null until the first drawing, which is how the setup commands tell that they come too late.
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<Font> font_;
  std::map<std::string, Paint> colours_;
  std::map<char, Paint> keys_;
  Args::Numbers numbers_;
  std::map<std::string, std::vector<ScriptLine>> shapes_;
};

}  // namespace

Picture RenderPicture(const std::filesystem::path& script) { return Painter(0).Run(ReadScript(script)); }

}  // namespace contentgen
