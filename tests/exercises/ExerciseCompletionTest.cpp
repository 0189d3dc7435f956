/*
 * Checks, for each of the four exercise windows, that a list learnt to level 3 in all five slots
 * opens on the completion picture and sounds exactly one beep through the prompts.
 */
#include "exercises/BoxUnit.h"
#include "exercises/SpellingUnit.h"
#include "exercises/Training1Unit.h"
#include "exercises/Training2Unit.h"
#include "tests/exercises/ExerciseWindowTest.h"

#include <string>
#include <vector>

namespace kelto {
namespace {

// Gives every typed test a window on a list named "Learnt".
template <typename Form> class ExerciseCompletionTest : public ExerciseWindowTest<Form> {
protected:
    ExerciseCompletionTest() : ExerciseWindowTest<Form>("Learnt") {}
};

using ExerciseWindows = testing::Types<TTraining1Form, TTraining2Form, TSpellingForm, TBoxForm>;
TYPED_TEST_SUITE(ExerciseCompletionTest, ExerciseWindows);

// The completion beeps once, through the prompts as every other beep of the program.
TYPED_TEST(ExerciseCompletionTest, AListLearntInEverySlotShowsTheCompletionWithOneBeep) {
    this->AddWords({"cat", "dog"});
    // All five slots of both words are set to level 3.
    for (std::uint16_t word = 1; word <= 2; ++word)
        for (int slot = 0; slot < 5; ++slot)
            this->SetLevel(word, slot, 3);
    this->window.show();
    EXPECT_TRUE(this->Label("completionPicture").isVisible());
    // Any second beep would add a second entry.
    EXPECT_EQ(this->prompts.Asked, std::vector<std::string>{"beep"});
}

} // namespace
} // namespace kelto
