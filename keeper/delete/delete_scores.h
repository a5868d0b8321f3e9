#pragma once

#include "keeper/menu/keeper.h"

namespace zelko {

// The Delete Scores action: lists the undeleted rounds of the year in use, takes the
// number of one round, marks it as deleted in the year data file and offers another.
void delete_scores(Keeper& keeper);

enum class PageAnswer { NextPage, DeleteScore };

// The prompt on row 23 after a full page of the list. On N the list area turns black for
// the next page; on D the list ends and the round-number entry follows.
PageAnswer delete_page_prompt(TextScreen& screen);

// Marks round n as deleted: its record keeps every byte but the round number, which
// becomes 0, and is written back in place.
void delete_round(Keeper& keeper, long n);

}  // namespace zelko
