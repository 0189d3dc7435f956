#pragma once

#include "tests/exercises/ExerciseTrainer.h"
#include "tests/exercises/ExerciseWindowWidgets.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace kelto {

// The base of an exercise window's test fixture: the window of the form given, on a trainer of
// its own, and its widgets.
template <typename Form>
class ExerciseWindowTest : public testing::Test,
                           protected ExerciseTrainer,
                           protected ExerciseWindowWidgets {
protected:
    explicit ExerciseWindowTest(const char* listName) : ExerciseTrainer(listName) {}

    QWidget& Window() override { return window; }

    Form window{state, prompts, random};
};

} // namespace kelto
