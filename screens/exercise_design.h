// Everything in which the addition screen and the subtraction screen differ.
#pragma once

#include "engine/properties.h"
#include "screens/exercise_state.h"

namespace screens {

using namespace engine::literals;

// ExerciseScreen reads these values instead of asking which operation it is showing. It keeps a
// reference to the design, so a design must outlive its screen; the two constants below do.
struct ExerciseDesign {
  // The tab index of each control. The two designs order them differently: after the answer box,
  // addition has the next button and subtraction the message line.
  struct FocusOrder {
    int answer_box, message_line, check_button, next_button;
  };

  const wchar_t* caption;
  engine::Size client;
  engine::Picture background;
  engine::Picture button_face;

  engine::Place first_label;
  engine::Place second_label;
  engine::Place answer_box;
  engine::Place message_line;
  engine::Place check_button;
  engine::Place next_button;
  FocusOrder focus_order;

  // Must be true if either pointer below names rest, because DrawProblem fills that field only
  // then.
  bool keeps_rest;
  // These two choose which fields of the state are shown and passed to solve. With total 7, piece
  // 3 and rest 4, addition shows 3 and 4 and expects 7, while subtraction shows 7 and 3 and
  // expects 4.
  ExerciseState::Number ExerciseState::*first_number;
  ExerciseState::Number ExerciseState::*second_number;
  // The arguments come in the order shown on the screen, which matters for subtraction.
  double (*solve)(double first, double second);
  // The count is appended directly, so the spaces at the end are part of the text.
  const wchar_t* bad_grade;
};

inline constexpr ExerciseDesign kAddition{
    .caption = L"Сложение",
    .client = {12000_tw, 8970_tw},
    .background = {L"ADDITION_PICTURE"},
    .button_face = {L"ADDITION_FACE"},

    .first_label = {1560_tw, 1800_tw, 1575_tw, 1215_tw},
    .second_label = {4800_tw, 1800_tw, 1575_tw, 1215_tw},
    .answer_box = {7920_tw, 1710_tw, 1575_tw, 1305_tw},
    .message_line = {3480_tw, 3480_tw, 8175_tw, 735_tw},
    .check_button = {4560_tw, 4680_tw, 2055_tw, 555_tw},
    .next_button = {6720_tw, 4680_tw, 2175_tw, 560_tw},
    .focus_order = {.answer_box = 1, .message_line = 4, .check_button = 3, .next_button = 2},

    .keeps_rest = true,
    .first_number = &ExerciseState::piece,
    .second_number = &ExerciseState::rest,
    .solve = [](double first, double second) { return first + second; },
    .bad_grade = L"Плохо дружок! Вы решили правильно примеров  ",
};

inline constexpr ExerciseDesign kSubtraction{
    .caption = L"Вычитание",
    .client = {11985_tw, 9000_tw},
    .background = {L"SUBTRACTION_PICTURE"},
    .button_face = {L"SUBTRACTION_FACE"},

    .first_label = {1560_tw, 1680_tw, 1575_tw, 1215_tw},
    .second_label = {4800_tw, 1680_tw, 1575_tw, 1215_tw},
    .answer_box = {7920_tw, 1680_tw, 1575_tw, 1305_tw},
    .message_line = {3600_tw, 3480_tw, 8175_tw, 735_tw},
    .check_button = {4680_tw, 4440_tw, 2055_tw, 555_tw},
    .next_button = {6840_tw, 4440_tw, 2175_tw, 560_tw},
    .focus_order = {.answer_box = 1, .message_line = 2, .check_button = 3, .next_button = 4},

    .keeps_rest = false,
    .first_number = &ExerciseState::total,
    .second_number = &ExerciseState::piece,
    .solve = [](double first, double second) { return first - second; },
    .bad_grade = L"Плохо, дружок! Вы решили правильно примеров  ",
};

}  // namespace screens
