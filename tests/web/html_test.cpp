#include "web/html.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "data/cp437.h"

namespace zelko::web {
namespace {

TEST(Html, EscapesWhatMarkupWouldTake) {
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"<b>Pine</b>", "&lt;b&gt;Pine&lt;/b&gt;"},
      {"Ann & Co", "Ann &amp; Co"},
      {"\"quoted\" 'too'", "&quot;quoted&quot; &#39;too&#39;"},
      {"Étang Bleu", "Étang Bleu"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Html(c.text).str(), c.html) << c.text;
  EXPECT_EQ(Html::of_cp437(cp437("Étang <Bleu>")).str(), "Étang &lt;Bleu&gt;");
}

// Text becomes HTML only escaped; markup only from a literal of the code.
TEST(Html, TextIsEscapedAndOnlyLiteralsAreMarkup) {
  static_assert(!std::is_convertible_v<std::string, Html>);
  static_assert(!std::is_convertible_v<const char*, Html>);
  Html html = "<p>"_html + Html("<b>Pine</b> & Co") + "</p>"_html;
  html += Html("'");
  EXPECT_EQ(html.str(), "<p>&lt;b&gt;Pine&lt;/b&gt; &amp; Co</p>&#39;");
  EXPECT_TRUE(Html().empty());
}

TEST(Html, QueriesArePercentEncoded) {
  EXPECT_EQ(query_string({}), "");
  EXPECT_EQ(query_string({{"year", "1990"}, {"course", "2"}}), "?year=1990&course=2");
  EXPECT_EQ(query_string({{"q", "a b&c=d/é"}}), "?q=a%20b%26c%3Dd%2F%C3%A9");
  Filter filter;
  filter.year = "all";
  filter.course = 2;
  EXPECT_EQ(link_to("/rounds", filter).str(), "/rounds?year=all&amp;course=2");
  EXPECT_EQ(link_to("/rounds", {}).str(), "/rounds");
}

TEST(Html, ThePageFrame) {
  Frame frame;
  frame.title = "Season <1990>";
  frame.path = "/";
  frame.golfer = cp437("Ann & Co");
  frame.choices = FilterChoices{{"1989", "1990"}, "1990", {"<b>Pine</b>"}};
  frame.filter.year = "1989";
  const std::string html = html_page(frame, "<p>content</p>"_html).str();
  EXPECT_NE(html.find("<title>Season &lt;1990&gt; - ZELKO GOLFER</title>"), std::string::npos);
  EXPECT_NE(html.find("<h1>Season &lt;1990&gt;</h1>"), std::string::npos);
  EXPECT_NE(html.find("<p class=\"golfer\">Ann &amp; Co</p>"), std::string::npos);
  EXPECT_NE(html.find("<label for=\"filter-year\">Year</label><select id=\"filter-year\""),
            std::string::npos);
  EXPECT_NE(html.find("<option value=\"1989\" selected>1989</option>"), std::string::npos);
  EXPECT_NE(html.find("<option value=\"1\">&lt;b&gt;Pine&lt;/b&gt;</option>"), std::string::npos);
  EXPECT_NE(html.find("<a href=\"/rounds?year=1989\">Rounds</a>"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_EQ(html.find("style="), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
}

}  // namespace
}  // namespace zelko::web
