#include "data/course_table.h"

#include <sstream>

namespace zelko {
namespace {

// Five lines of 18 par values, five of 3 par sums, five of 18 yardages, five of 3 yardage
// sums, in course order.
constexpr const char* kTableText = R"(
4 5 3 4 3 4 4 5 4 5 3 4 4 4 5 3 4 4
4 5 4 3 4 5 4 3 4 4 5 4 3 4 5 4 3 4
5 4 4 3 4 4 5 3 4 4 5 4 4 4 3 5 3 4
4 4 5 4 3 5 3 4 3 4 5 5 4 3 4 3 4 4
4 3 4 5 4 3 5 4 4 5 3 4 4 5 4 3 4 4
36 36 72
36 36 72
36 36 72
35 36 71
36 36 72
376 505 135 428 183 426 385 520 370 549 203 426 382 362 507 156 382 406
370 490 430 135 350 550 410 175 380 400 498 415 220 440 505 360 150 380
486 345 347 144 285 325 506 153 413 335 491 389 309 371 160 483 143 383
362 372 503 426 187 436 163 346 145 404 535 450 349 121 376 141 381 350
409 184 347 523 359 158 488 328 367 545 152 347 312 504 467 163 308 381
3328 3374 6702
3290 3368 6658
3004 3064 6068
2940 3107 6047
3163 3179 6342
)";

template <std::size_t N>
void read_row(std::istream& in, std::array<float, N>& row) {
  for (float& value : row) in >> value;
}

}  // namespace

CourseTable load_course_table() {
  CourseTable table;
  table.names = {"Maple Hollow        ", "Cedar Ridge         ", "Fox Creek Links     ",
                 "Lakeview Ctry Club  ", "Willow Bend         "};
  std::istringstream in(kTableText);
  read_row(in, table.par);
  read_row(in, table.par_sums);
  read_row(in, table.yards);
  read_row(in, table.yard_sums);
  return table;
}

}  // namespace zelko
