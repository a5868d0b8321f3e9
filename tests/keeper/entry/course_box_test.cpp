/*
 * Checks the box that lists the courses, from its drawing to the choice of a course by key. Some
 * tests draw the box directly at a given corner and compare text and colours cell by cell; others
 * run score entry or the view's course choice on queued keys and read the screen from a hook while
 * a key is awaited. Up to five courses fit in one box and are chosen by a single digit. The
 * twelve-course tests cover the paged form, where a number is typed and ended by Enter.
 */
#include "keeper/entry/course_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/cp437.h"
#include "keeper/entry/enter_scores.h"
#include "keeper/view/round_list.h"
#include "terminal/drawing.h"
#include "tests/support/harness.h"

namespace zelko {
namespace {

using testing::Harness;

// Takes a string and not a char because the frame characters take several bytes each in UTF-8,
// which std::string(26, c) could not build.
std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(CourseBoxTest, DrawsFramedCourseListAtScoreEntryPlace) {
  Harness h;
  h.use_year("1991");
  // Paints the whole screen white on cyan first, so that the checks at the end can tell cells the
  // box has drawn from cells it has left alone.
  h.screen.set_colour(15, 3);
  h.screen.clear_screen();
  draw_course_box(h.screen, h.keeper.data.courses(), 5, 30);

  const std::string side = "║";
  EXPECT_EQ(h.text(5, 30, 30), " ╔" + repeat("═", 26) + "╗ ");
  // Names are padded to 20 columns. With three blanks, the digit, the dot and a blank they fill
  // the 26 columns inside the frame: 3 + 1 + 2 + 20.
  const char* names[] = {"Maple Hollow        ", "Cedar Ridge         ", "Fox Creek Links     ",
                         "Lakeview Ctry Club  ", "Willow Bend         "};
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(h.text(5 + k, 30, 30),
              " " + side + "   " + std::to_string(k) + ". " + names[k - 1] + side + " ");
  EXPECT_EQ(h.text(11, 30, 30), " " + side + "  (R)eturn to Main Menu   " + side + " ");
  EXPECT_EQ(h.text(12, 30, 30), " " + side + std::string(26, ' ') + side + " ");
  EXPECT_EQ(h.text(13, 30, 30), " " + side + std::string(26, ' ') + side + " ");
  EXPECT_EQ(h.text(14, 30, 30), " ╚" + repeat("═", 26) + "╝ ");

  for (int row = 5; row <= 14; ++row) {
    // Row 11 has (R) in yellow, so it is checked below in three pieces.
    if (row == 11) continue;
    EXPECT_TRUE(h.colours(row, 30, 59, 15, 4)) << "row " << row;
  }
  EXPECT_TRUE(h.colours(11, 30, 33, 15, 4));
  EXPECT_TRUE(h.colours(11, 34, 36, 14, 4));
  EXPECT_TRUE(h.colours(11, 37, 59, 15, 4));
  // Nothing outside the block is touched.
  EXPECT_TRUE(h.colours(5, 29, 29, 15, 3));
  EXPECT_TRUE(h.colours(5, 60, 60, 15, 3));
  EXPECT_TRUE(h.colours(15, 30, 59, 15, 3));
  EXPECT_TRUE(h.colours(4, 30, 59, 15, 3));
}

TEST(CourseBoxTest, FollowsItsTopLeftCornerAndLeavesBrightWhiteOnRed) {
  Harness h;
  h.use_year("1991");
  // Everything moves with the corner: from column 15 the frame runs from 15 + 1 = 16 to 15 + 28 =
  // 43, the return line is on row 1 + 6 = 7 and the bottom edge on row 1 + 9 = 10.
  draw_course_box(h.screen, h.keeper.data.courses(), 1, 15);
  EXPECT_EQ(h.text(1, 16, 1), "╔");
  EXPECT_EQ(h.text(1, 43, 1), "╗");
  EXPECT_EQ(h.text(10, 16, 1), "╚");
  EXPECT_EQ(h.text(10, 43, 1), "╝");
  EXPECT_EQ(h.text(4, 19, 25), " 3. Fox Creek Links     ║");
  EXPECT_EQ(h.text(7, 19, 3), "(R)");
  EXPECT_TRUE(h.colours(7, 19, 21, 14, 4));

  // Text put after the box takes on the colour it left behind, which must be the white on red of
  // the box and not the yellow of (R).
  h.screen.move_to(20, 1);
  h.screen.put_text("x");
  EXPECT_TRUE(h.colours(20, 1, 1, 15, 4));
}

TEST(CourseBoxTest, ListsOnlyTheConfiguredCoursesInTheSameFrame) {
  Harness h;
  h.use_config_text(testing::kThreeCourseToml);
  h.use_year("1991");
  h.screen.set_colour(15, 3);
  h.screen.clear_screen();
  draw_course_box(h.screen, h.keeper.data.courses(), 5, 30);

  const std::string side = "║";
  EXPECT_EQ(h.text(5, 30, 30), " ╔" + repeat("═", 26) + "╗ ");
  // A name longer than 20 characters is cut, even inside a word. The É counts as one column
  // although it takes two bytes in UTF-8.
  const char* names[] = {"Heron Lake          ", "Ridgeback Country Cl", "Étang Bleu          "};
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(h.text(5 + k, 30, 30),
              " " + side + "   " + std::to_string(k) + ". " + names[k - 1] + side + " ");
  // Rows 9 and 10 would hold courses 4 and 5. With three courses they stay blank inside the frame,
  // so the box keeps its height and the return line its row.
  for (int row : {9, 10, 12, 13})
    EXPECT_EQ(h.text(row, 30, 30), " " + side + std::string(26, ' ') + side + " ") << row;
  EXPECT_EQ(h.text(11, 30, 30), " " + side + "  (R)eturn to Main Menu   " + side + " ");
  EXPECT_EQ(h.text(14, 30, 30), " ╚" + repeat("═", 26) + "╝ ");
  for (int row : {9, 10}) EXPECT_TRUE(h.colours(row, 30, 59, 15, 4)) << row;
}

TEST(CourseBoxTest, PromptOffersTheConfiguredCourses) {
  EXPECT_EQ(course_choice_prompt(built_in_course_table()), " Choose ( 1 - 5 ) or (R) ");
  CourseDefinition course = course_definition(built_in_course_table(), 1);
  EXPECT_EQ(course_choice_prompt(make_course_table({course})), " Choose ( 1 - 1 ) or (R) ");
  course.name = "Second";
  const CourseTable two =
      make_course_table({course_definition(built_in_course_table(), 1), course});
  // A digit gives its course number only if the table has that course; 0 stands for no course, so
  // the key '0' can never choose one.
  EXPECT_EQ(course_of_key(two, Key::character('2')), 2);
  EXPECT_EQ(course_of_key(two, Key::character('3')), 0);
  EXPECT_EQ(course_of_key(two, Key::character('0')), 0);
}

TEST(CourseChoiceTest, ThreeCoursesOfferOneToThreeAndOtherDigitsRingTheBell) {
  Harness h;
  h.use_config_text(testing::kThreeCourseToml);
  h.use_year("1991");
  std::vector<std::string> prompts;
  std::string entry_header;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // The cursor waits on row 14 during the course choice, one row below the prompt.
    if (h.screen.cursor_row() == 14) prompts.push_back(h.text(13, 32, 25));
    if (h.screen.cursor_row() == 5) entry_header = h.text(1, 1, 47);  // hole 1
  };
  h.keys("\r5403r\r");  // today, three refused digits, course 3, then R at hole 1
  enter_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 3);
  // One wait for each refused digit and one for the accepted 3.
  ASSERT_GE(prompts.size(), 4u);
  for (const std::string& prompt : prompts) EXPECT_EQ(prompt, " Choose ( 1 - 3 ) or (R) ");
  EXPECT_EQ(entry_header, " Ready to enter score from Étang Bleu          ");
}

}  // namespace
}  // namespace zelko

namespace zelko {
namespace {

// Twelve courses, "Course 1" to "Course 12", each of par 4 on every hole.
std::string twelve_course_toml() {
  std::string toml;
  for (int n = 1; n <= 12; ++n)
    toml += "[[course]]\nname = \"Course " + std::to_string(n) +
            "\"\npar = [4,4,4,4,4,4,4,4,4, 4,4,4,4,4,4,4,4,4]\n"
            "yards = [300,300,300,300,300,300,300,300,300, 300,300,300,300,300,300,300,300,300]\n";
  return toml;
}

// The 25 columns of a course in the paged box: a blank, the number set right in two columns, a dot
// and a blank, then the name in 20 columns. Course 7 gives two blanks, "7. Course 7" and 12
// blanks.
std::string course_line(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 2) digits.insert(0, " ");
  std::string name = "Course " + std::to_string(number);
  name.resize(20, ' ');
  return " " + digits + ". " + name;
}

TEST(PagedCourseBoxTest, TwelveCoursesShowFiveAPageAndTakeANumberWithEnter) {
  Harness h;
  h.use_config_text(twelve_course_toml());
  h.use_year("1991");
  std::vector<std::vector<std::string>> pages;
  std::string header;
  bool page_keys_in_yellow = false;
  h.console.on_read_key = [&](const ScreenGrid&) {
    // The paged box waits on row 13, beside its own prompt, so this row tells it from the hole
    // rows of the entry.
    if (h.screen.cursor_row() == 13) {
      std::vector<std::string> page;
      for (int row = 6; row <= 12; ++row) page.push_back(h.text(row, 33, 25));
      page.push_back(h.text(13, 32, 21));
      // A page is kept only when it differs from the one before. The waits after a bell or between
      // the digits of a number show the same page and add nothing.
      if (pages.empty() || pages.back() != page) pages.push_back(page);
      page_keys_in_yellow = h.colours(12, 34, 36, 14, 4) && h.colours(12, 41, 43, 14, 4);
    }
    if (h.screen.cursor_row() == 5) header = h.text(1, 1, 47);  // hole 1
  };
  // Page 2, page 3, a turn past the last page (bell), back to page 2, then 13 (bell), 12.
  h.keys("\rNNNP13\r12\rR\r");
  enter_scores(h.keeper);

  ASSERT_GE(pages.size(), 4u);
  // Builds the eight strings the hook collects: five course places, blank past the last course,
  // then the return line, the page line and the prompt. Page 3 has courses 11 and 12 and three
  // blank places.
  const auto expected_page = [](int first, int last, const std::string& page_line) {
    std::vector<std::string> page;
    for (int n = first; n < first + 5; ++n) page.push_back(n <= last ? course_line(n) : blanks(25));
    page.emplace_back(" (R)eturn to Main Menu   ");
    std::string line = page_line;
    line.resize(25, ' ');
    page.push_back(line);
    page.emplace_back(" Course # and <CR> : ");
    return page;
  };
  EXPECT_EQ(pages[0], expected_page(1, 12, " (N)ext (P)rev Page 1/3"));
  EXPECT_EQ(pages[1], expected_page(6, 12, " (N)ext (P)rev Page 2/3"));
  EXPECT_EQ(pages[2], expected_page(11, 12, " (N)ext (P)rev Page 3/3"));
  EXPECT_EQ(pages[3], expected_page(6, 12, " (N)ext (P)rev Page 2/3"));
  // One bell for N on the last page, which does not wrap round to page 1, and one for course 13.
  EXPECT_EQ(h.console.beeps(), 2);
  EXPECT_EQ(header, " Ready to enter score from Course 12           ");
  EXPECT_TRUE(page_keys_in_yellow);
}

TEST(PagedCourseBoxTest, ViewScoresTakesTheCourseTheSameWay) {
  Harness h;
  h.use_config_text(twelve_course_toml());
  h.use_year("1991");
  h.keys("N7\r");
  EXPECT_EQ(choose_view_course(h.screen, h.keeper.data.courses()), 7);
  // Course 7 is on page 2, which starts with course 6 and is still on the screen after the choice.
  EXPECT_EQ(h.text(2, 18, 25), course_line(6));
  EXPECT_EQ(h.text(9, 18, 21), " Course # and <CR> : ");
  h.keys("R");
  // R gives no value at all, so a caller cannot mistake it for a course number.
  EXPECT_EQ(choose_view_course(h.screen, h.keeper.data.courses()), std::nullopt);
}

}  // namespace
}  // namespace zelko
