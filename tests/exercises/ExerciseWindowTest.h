#pragma once

#include "tests/exercises/ExerciseTrainer.h"
#include "tests/exercises/ExerciseWindowWidgets.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace kelto {

// The base of an exercise window's test fixture: the trainer the window opens on and the
// widgets of the window, which the fixture declares and names by Window().
class ExerciseWindowTest : public testing::Test,
                           protected ExerciseTrainer,
                           protected ExerciseWindowWidgets {
protected:
    using ExerciseTrainer::ExerciseTrainer;
};

} // namespace kelto
