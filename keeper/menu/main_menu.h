#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "keeper/menu/keeper.h"

namespace zelko {

using Action = std::function<void(Keeper&)>;

// The menu actions built outside the program core; an action left empty sounds the bell.
struct MenuActions {
  Action enter_scores;
  Action view_scores;
  Action report_menu;
  Action delete_scores;
};

// The scrolling welcome text: a 58-character unit followed by the sentence again.
inline constexpr std::string_view kMarqueeText =
    "Welcome to Zelko Golf !  Press E,V,P,S,D, or Q to Quit !  "
    "Welcome to Zelko Golf !  Press E,V,P,S,D, or Q to Quit !";
inline constexpr int kMarqueePositions = 57;
// One marquee step; the program sleeps on the keyboard for this long between steps.
inline constexpr std::chrono::milliseconds kMarqueeStep{125};

void show_welcome_box(Keeper& keeper);
void draw_main_menu(Keeper& keeper);
Key run_marquee(KeeperUi& ui);
void say_goodbye(Keeper& keeper);

// Draws the menu, runs the marquee and dispatches keys until Q; failures that abandon an
// action come back here and the menu is drawn again.
void main_menu_loop(Keeper& keeper, const MenuActions& actions);

// The whole run of the score keeper: start-up, the main-menu loop, the goodbye.
void run_score_keeper(Keeper& keeper, const MenuActions& actions);

}  // namespace zelko
