#include "keeper/entry/course_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cp437.h"
#include "keeper/entry/enter_scores.h"
#include "tests/support/harness.h"

namespace zelko {
namespace {

using testing::Harness;

std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(CourseBoxTest, DrawsFramedCourseListAtScoreEntryPlace) {
  Harness h;
  h.use_year("1991");
  h.screen.set_colour(15, 3);
  h.screen.clear_screen();
  draw_course_box(h.screen, h.keeper.data.courses(), 5, 30);

  const std::string side = "║";
  EXPECT_EQ(h.text(5, 30, 30), " ╔" + repeat("═", 26) + "╗ ");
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
  draw_course_box(h.screen, h.keeper.data.courses(), 1, 15);
  EXPECT_EQ(h.text(1, 16, 1), "╔");
  EXPECT_EQ(h.text(1, 43, 1), "╗");
  EXPECT_EQ(h.text(10, 16, 1), "╚");
  EXPECT_EQ(h.text(10, 43, 1), "╝");
  EXPECT_EQ(h.text(4, 19, 25), " 3. Fox Creek Links     ║");
  EXPECT_EQ(h.text(7, 19, 3), "(R)");
  EXPECT_TRUE(h.colours(7, 19, 21, 14, 4));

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
  const char* names[] = {"Heron Lake          ", "Ridgeback Country Cl", "Étang Bleu          "};
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(h.text(5 + k, 30, 30),
              " " + side + "   " + std::to_string(k) + ". " + names[k - 1] + side + " ");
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
    if (h.screen.cursor_row() == 14) prompts.push_back(h.text(13, 32, 25));
    if (h.screen.cursor_row() == 5) entry_header = h.text(1, 1, 47);  // hole 1
  };
  h.keys("\r5403r\r");  // today, three refused digits, course 3, then R at hole 1
  enter_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 3);
  ASSERT_GE(prompts.size(), 4u);
  for (const std::string& prompt : prompts) EXPECT_EQ(prompt, " Choose ( 1 - 3 ) or (R) ");
  EXPECT_EQ(entry_header, " Ready to enter score from Étang Bleu          ");
}

}  // namespace
}  // namespace zelko
