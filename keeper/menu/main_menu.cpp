/*
 * Runs the score keeper from its welcome box to the farewell. After the start steps, a loop draws
 * the menu, scrolls a text until a key arrives and hands that key to the matching action, then
 * draws everything anew. Each pass is wrapped so that a failure ends only the current action and
 * leads back to the menu. The loop ends when the quit choice returns false, after the year file
 * has been closed. The screens are painted in layers, with later text overwriting earlier rows, so
 * the order of the drawing calls matters.
 */
#include "keeper/menu/main_menu.h"

#include <array>
#include <new>
#include <string>

#include "data/cp437.h"
#include "keeper/menu/year_switch.h"
#include "terminal/drawing.h"

namespace zelko {
namespace {

// The product word in block letters (columns 5 to 41) and GOLF (from column 47).
constexpr std::array<const char*, 4> kZelkoRows = {
    "▀▀▀▀▀▀█  █▀▀▀▀  █      █   ▄▀  █▀▀▀▀█",
    "    ▄▀   █      █      █ ▄▀    █    █",
    "  ▄▀     █▀▀▀   █      █▀▄     █    █",
    "█▄▄▄▄▄▄  █▄▄▄▄  █▐▐▐▐  █  ▀▄▄  █▄▄▄▄█",
};
constexpr std::array<const char*, 4> kGolfRows = {
    "█▀▀▀▀█   █▐▐▐█  █      ██████  ",
    "█        █   █  █      █  ",
    "█  ▀▀▀▀  █   █  █      █▐▐▐ ",
    "█▄▄▄▄▌▌  █▐▐▐█  █▐▐▐▐  █    ",
};

void draw_banner(TextScreen& screen) {
  screen.set_colour(15, 1);
  for (int i = 0; i < 4; ++i) {
    screen.put_text_at(11 + i, 5, cp437(kZelkoRows[static_cast<std::size_t>(i)]));
    screen.put_text_at(11 + i, 47, cp437(kGolfRows[static_cast<std::size_t>(i)]));
  }
}

}  // namespace

constexpr std::size_t kWelcomeBoxWidth = 55;

void show_welcome_box(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  const std::string blanks55(kWelcomeBoxWidth, ' ');
  screen.set_colour(1, 0);
  screen.clear_screen();
  screen.set_colour(15, 1);
  screen.put_text_at(13, 15, blanks55);
  // Cut to the box's 55 columns: a long name gives up the blanks at the end of the line.
  const std::string greeting =
      " Hello " + keeper.data.owner_name() + " !  Your program is ready to      ";
  // The fixed words and blanks take 41 columns, so a 14-character name fills the 55 exactly. A
  // name of 20 loses just the six trailing blanks, and a longer one starts to cut the words. With
  // a shorter name, the blank row drawn first colours the rest of the line.
  screen.put_text_at(13, 15, greeting.substr(0, kWelcomeBoxWidth));
  screen.put_text_at(14, 15, blanks55);
  screen.put_text_at(14, 15, " use for the " + keeper.data.year_in_use + " golf season . ");
  screen.set_colour(1, 7);
  screen.put_text_at(15, 15, " Use Menu selection (S) to switch to another year .    ");
  screen.set_colour(6, 7);
  // Repaints the letters already in the row: 20 characters stand before them, so they begin at
  // column 15 + 20 = 35. Rewording the line means moving this column too.
  screen.put_text_at(15, 35, "(S)");
  screen.set_colour(1, 7);
  screen.put_text_at(16, 15, "            Press any key to continue !                ");
  screen.set_colour(8, 0);
  screen.put_text_at(20, 18, "  ");
  screen.put_text_at(21, 15, "  ");
  screen.put_text_at(23, 10, "  ");
  screen.wait_key();
}

void draw_main_menu(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(15, 1);
  screen.clear_screen();
  screen.set_colour(1, 4);
  screen.put_text_at(1, 1, blanks(kColumns));
  screen.set_colour(15, 3);
  screen.put_text_at(2, 1, blanks(kColumns));
  screen.set_colour(7, 4);
  screen.put_text_at(
      1, 1, " (E)nter       (V)iew       (P)rint        (S)witch      (D)elete       (Q)uit ");
  // The key letters are written again over the menu row in a brighter colour. Their columns are
  // fixed to the spacing of that text: (E) fills columns 2 to 4 and (V) begins at column 16, so
  // the two must be changed together.
  screen.set_colour(14, 4);
  screen.put_text_at(1, 2, "(E)");
  screen.put_text_at(1, 16, "(V)");
  screen.put_text_at(1, 29, "(P)");
  screen.put_text_at(1, 44, "(S)");
  screen.put_text_at(1, 58, "(D)");
  screen.put_text_at(1, 73, "(Q)");
  screen.set_colour(14, 3);
  screen.put_text_at(
      2, 1, "  Scores        Scores       YTD Report     Years         Scores         to DOS ");
  draw_banner(screen);
  screen.set_colour(1, 3);
  screen.put_text_at(18, 1, blanks(kColumns));
  screen.set_colour(1, 7);
  screen.put_text_at(19, 1, blanks(kColumns));
  screen.set_colour(1, 3);
  screen.put_text_at(20, 1, blanks(kColumns));
  screen.put_text_at(18, 1, " Today's date  : " + keeper.ui.clock.date_text());
  screen.set_colour(1, 7);
  screen.put_text_at(19, 1, " File in use   : " + keeper.data.year_in_use + " ");
  screen.set_colour(1, 3);
  screen.put_text_at(20, 1, " Registered to : " + keeper.data.owner_name());
}

Key run_marquee(KeeperUi& ui) {
  TextScreen& screen = ui.screen;
  const std::string blanks20(20, ' ');
  screen.move_to(16, 30);
  screen.set_colour(1, 7);
  screen.put_line(blanks20);
  int position = 1;
  Key key;
  while (key.empty()) {
    const std::string_view window = kMarqueeText.substr(static_cast<std::size_t>(position - 1), 20);
    screen.move_to(18, 30);
    screen.set_colour(1, 3);
    screen.put_text("The present time is :  ");
    screen.put_text(ui.clock.time_text());
    screen.put_line(" ");
    screen.move_to(16, 30);
    screen.set_colour(1, 7);
    screen.put_line(window);
    // position counts from 1, so position 1 shows characters 0 to 19 of the text. After
    // kMarqueePositions it wraps to 1. The text must be at least kMarqueePositions - 1 characters
    // long, since substr throws when its start lies past the end.
    if (++position == kMarqueePositions + 1) position = 1;
    screen.pause_for(kMarqueeStep);
    screen.move_to(16, 30);
    screen.put_line(blanks20);
    // The keyboard is polled once per step, after the pause, so the step length also sets how
    // often the clock is redrawn.
    key = screen.poll_key();
  }
  screen.move_to(16, 30);
  // Blue on blue wipes the marquee's row back to the menu's background before the action starts.
  screen.set_colour(1, 1);
  screen.put_line(std::string(30, ' '));
  return key;
}

void say_goodbye(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(14, 4);
  // The coloured block spans columns 51 to 80, leaving one column on either side of the frame at
  // 52 and 79.
  for (int row = 1; row <= 5; ++row) {
    screen.move_to(row, 51);
    screen.put_line(std::string(30, ' '));
  }
  draw_double_frame(screen, 1, 52, 5, 79);
  screen.set_colour(30, 4);
  screen.move_to(2, 53);
  screen.put_line(" Thanks for using .....");
  screen.move_to(4, 53);
  screen.put_line(" ZELKO GOLFER ! ");
  screen.pause_seconds(3);
  screen.set_colour(0, 0);
  screen.clear_screen();
  screen.move_to(2, 5);
  screen.set_colour(15, 1);
  screen.put_line(" Goodbye ! and Good Golfing ! ");
  screen.pause_seconds(2);
  close_year_file(keeper);
}

namespace {

void run_action(Keeper& keeper, const Action& action) {
  // An action left empty in the table only beeps, and the menu carries on.
  if (action) {
    action(keeper);
  } else {
    keeper.ui.screen.beep();
  }
}

// Runs one menu choice; returns false once the golfer has quit.
bool dispatch(Keeper& keeper, const MenuActions& actions, Key key) {
  if (key.is('E')) {
    run_action(keeper, actions.enter_scores);
  } else if (key.is('V')) {
    run_action(keeper, actions.view_scores);
  } else if (key.is('P')) {
    run_action(keeper, actions.report_menu);
  } else if (key.is('S')) {
    switch_year(keeper);
  } else if (key.is('D')) {
    run_action(keeper, actions.delete_scores);
  } else if (key.is('Q')) {
    say_goodbye(keeper);
    return false;
  } else {
    keeper.ui.screen.beep();
  }
  return true;
}

}  // namespace

// The last line of the error recovery: a failure that no operation retried ends the
// action here, after its box, and the loop draws the menu again.
template <class Step>
bool run_recovering(Keeper& keeper, Step&& step) {
  try {
    return step();
  } catch (const AbandonAction&) {
  } catch (const Failure& failure) {
    report_failure(keeper.ui.screen, failure.kind());
  } catch (const DataFileError& error) {
    report_failure(keeper.ui.screen, failure_kind_of(error));
  } catch (const std::bad_alloc&) {
    report_failure(keeper.ui.screen, FailureKind::OutOfMemory);
  } catch (const std::exception&) {
    report_failure(keeper.ui.screen, FailureKind::OtherFailure);
  }
  // A caught failure counts as "keep running", so only a step that itself returns false can end
  // the menu loop.
  return true;
}

void main_menu_loop(Keeper& keeper, const MenuActions& actions) {
  bool running = true;
  while (running) {
    running = run_recovering(keeper, [&] {
      // Drawing and waiting for the key sit inside the guarded step too, so a failure there is
      // handled like one in an action.
      draw_main_menu(keeper);
      const Key key = run_marquee(keeper.ui);
      return dispatch(keeper, actions, key);
    });
  }
}

void run_score_keeper(Keeper& keeper, const MenuActions& actions) {
  // The year comes first because the welcome box prints it and the data file is named after it. A
  // failure in one step skips the steps after it, yet the result is ignored and the menu still
  // opens. If opening the file is abandoned, for example, the golfer can still switch years or
  // quit.
  run_recovering(keeper, [&] {
    read_year_in_use(keeper);
    show_welcome_box(keeper);
    open_year_file(keeper);
    return true;
  });
  main_menu_loop(keeper, actions);
}

}  // namespace zelko
