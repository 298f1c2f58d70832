// The desktop backend in a Windows-1252 run: the template's bytes show as
// Windows shows them (the same pixels as the same characters of a UTF-8
// template), and what is typed on the keyboard reaches the script as single
// Windows-1252 bytes, "?" for a character the code page cannot hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/os/temp_folder.h"
#include "tests/support/script_lines.h"
#include "wizard/res/dialogs/control_ids.h"
#include "x_session.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;
namespace ids = wizard::ids;
using qv::test::click;
using qv::test::focus;

// From the welcome page to the first parameter page, over the template t.vbt.
const std::string kToFirstPage = "dialog START-WIZARD\n" + click(ids::kNext) + "file t.vbt\n" +
                                 "dialog HEADER-INFO\n" + click(ids::kNext);

// The same question, help and default in the two encodings, and as the
// Latin-1 reading of the Windows-1252 bytes would show them.
constexpr std::string_view kWindows1252 =
    "Gr\xF6\xDF"
    "e \x96 5 \x80 \x84ok\x93";
constexpr std::string_view kUtf8 = "Gr\u00F6\u00DFe \u2013 5 \u20AC \u201Eok\u201C";
constexpr std::string_view kLatin1Reading = "Gr\u00F6\u00DFe \u0096 5 \u0080 \u0084ok\u0093";

std::string textTemplate(std::string_view text) {
  const std::string t(text);
  return "x = \"<PARAM:Type=Text;Question=" + t + ";Help=" + t + ";Default=" + t + ">\"\n";
}

// The picture's pixels as RGB bytes (ImageMagick), empty when unreadable.
std::string pixelsOf(const fs::path& png) {
  std::string pixels;
  std::FILE* in = ::popen(("convert " + shellWord(png.string()) + " -depth 8 rgb:-").c_str(), "r");
  if (in == nullptr) return pixels;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) pixels.append(buffer, n);
  ::pclose(in);
  return pixels;
}

class DesktopEncoding : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick is not installed";
  }
  // The text page of `templateBytes`, pictured with the focus on Next (no
  // blinking caret), in a folder of its own so that nothing else differs.
  std::string pictureOfTextPage(const std::string& name, const std::string& templateBytes) {
    fs::create_directories(dir_ / name);
    std::ofstream(dir_ / name / "t.vbt", std::ios::binary) << templateBytes;
    const fs::path picture = dir_ / (name + ".png");
    const RunResult run =
        runProgram({"qvscriptwizard",
                    {(dir_ / name / "out.vbs").string()},
                    kToFirstPage + "dialog PARAM-TEXT\n" + focus(ids::kNext) +
                        "wait 300\nscreenshot " + picture.string() + "\nkey escape\nanswer yes\n",
                    (dir_ / name).string(),
                    {"XDG_DATA_DIRS=" + dir_.string()}},
                   "gtk");
    EXPECT_EQ(run.exitCode, 0) << run.transcript << run.errors;
    return pixelsOf(picture);
  }
  os::test::TempFolder folder_;
  const fs::path dir_{folder_.path()};
};

TEST_F(DesktopEncoding, AWindows1252PageShowsTheCharactersOfTheSameUtf8Page) {
  const std::string ansi = pictureOfTextPage("ansi", textTemplate(kWindows1252));
  const std::string utf8 = pictureOfTextPage("utf8", textTemplate(kUtf8));
  const std::string latin1 = pictureOfTextPage("latin1", textTemplate(kLatin1Reading));
  ASSERT_FALSE(ansi.empty());
  EXPECT_TRUE(ansi == utf8) << "the Windows-1252 page does not look like the UTF-8 one";
  // The picture tells the characters apart: the Latin-1 reading differs.
  EXPECT_EQ(latin1.size(), ansi.size());
  EXPECT_FALSE(ansi == latin1);
}

TEST_F(DesktopEncoding, TypedUmlautsAreWrittenAsSingleBytes) {
  XSession session;
  ASSERT_TRUE(session.ready());
  std::ofstream(dir_ / "t.vbt", std::ios::binary) << "' Pr\xFC"
                                                     "fung\n"
                                                  << textTemplate("Wert");
  session.start({"qvscriptwizard",
                 {(dir_ / "out.vbs").string()},
                 kToFirstPage + "dialog PARAM-TEXT\nwait 60000\ndialog READY\nwait 60000\n"
                                "dialog COMPLETE\nwait 60000\n",
                 dir_.string(),
                 {"XDG_DATA_DIRS=" + dir_.string()}});
  ASSERT_TRUE(session.dialog("PARAM-TEXT"));
  // The default "Wert" is selected: typing replaces it.
  session.keys("ctrl+a");
  session.type("Grüße – 5 € ✓");
  session.keys("Return");
  ASSERT_TRUE(session.dialog("READY")) << session.transcript();
  session.keys("Return");
  ASSERT_TRUE(session.dialog("COMPLETE")) << session.transcript();
  session.keys("Return");
  EXPECT_EQ(session.finish(), 0) << session.transcript() << session.errors();
  const std::string written = readFile((dir_ / "out.vbs").string());
  EXPECT_NE(written.find("x = \"Gr\xFC\xDF"
                         "e \x96 5 \x80 ?\"\r\n"),
            std::string::npos)
      << written;
  // The transcript shows the field's bytes back in UTF-8.
  EXPECT_TRUE(test::mentions(session.transcript(), "Grüße – 5 € ?"));
}

}  // namespace
}  // namespace qv::gtktest
