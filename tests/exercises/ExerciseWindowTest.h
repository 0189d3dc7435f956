#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"
#include "state/TrainerState.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingSpeaker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kelto {

// An exercise window on the list "Fruit" (languages En and Ru) with a voice chosen and the
// window's place in the settings, and ways to reach its widgets by their object names.
template <typename Window> class ExerciseWindowTest : public testing::Test {
protected:
    ExerciseWindowTest() {
        state.ListLanguage1 = "En";
        state.ListLanguage2 = "Ru";
        state.Settings.SetLine(SettingsLine::Voice, "0");
        state.Settings.SetLine(SettingsLine::Left, "40");
        state.Settings.SetLine(SettingsLine::Top, "50");
        state.Speaker = &speaker;
        state.Voc->Name = "Fruit";
    }

    // Adds a word; its meaning is "m-" + the word unless given.
    void AddWord(const std::string& word, const std::string& transcription = {},
                 const std::string& meaning = {}) {
        std::string text = word;
        std::string third = transcription;
        std::string shown = meaning.empty() ? "m-" + word : meaning;
        state.Voc->AddWord(text, third, shown);
    }
    void SetLevel(std::uint16_t word, int slot, std::uint16_t level) {
        VocLevels levels = state.Voc->GetLevels(word);
        levels[static_cast<std::size_t>(slot)] = level;
        state.Voc->SetLevels(word, levels);
    }
    std::uint16_t Level(std::uint16_t word, int slot) const {
        return state.Voc->GetLevels(word)[static_cast<std::size_t>(slot)];
    }

    template <typename Widget> Widget& Find(const char* name) const {
        auto* widget = window.template findChild<Widget*>(QString::fromUtf8(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }
    QLabel& Label(const char* name) const { return Find<QLabel>(name); }
    QString Text(const char* name) const { return Label(name).text(); }
    QImage Picture(const char* name) const { return Label(name).pixmap().toImage(); }
    ImageButton& Button(const char* name) const { return Find<ImageButton>(name); }
    static QLabel& CaptionOf(ImageButton& button) {
        return *button.findChild<QLabel*>(QStringLiteral("caption"));
    }
    static QString Caption(ImageButton& button) { return CaptionOf(button).text(); }
    // Presses and releases the mouse on the hit area of a button or a switch caption.
    static void Click(QWidget& control) {
        auto* area = control.findChild<HitArea*>(QStringLiteral("hitArea"));
        QTest::mousePress(area, Qt::LeftButton);
        QTest::mouseRelease(area, Qt::LeftButton);
    }
    // A key pressed and released as the keyboard sends it; a held key sends repeats.
    void Key(Qt::Key key, bool repeated = false) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(&window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(&window, &release);
    }

    FixedClock clock{45000.25};
    ScriptedPrompts prompts;
    RecordingSpeaker speaker;
    TrainerState state{clock, prompts};
    FixedRandom random;
    Window window{state, random};
};

} // namespace kelto
