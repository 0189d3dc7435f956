#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/ScriptedPrompts.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/ImageButton.h"
#include "state/TrainerState.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RecordingSpeaker.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace kelto {

inline constexpr QRgb kPurple = qRgb(0x80, 0x00, 0x80);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kRed = qRgb(0xFF, 0, 0);

// An exercise window on a trainer state of its own: a list named by the test, languages En and
// Ru, a chosen voice, the place 40,50 in the settings, a speaker that records what is read and a
// fixed random generator. Widgets are found by their object names.
template <typename Form> class ExerciseFormTest : public testing::Test {
protected:
    explicit ExerciseFormTest(const char* listName) {
        state.ListLanguage1 = "En";
        state.ListLanguage2 = "Ru";
        state.Settings.SetLine(SettingsLine::Voice, "0");
        state.Settings.SetLine(SettingsLine::Left, "40");
        state.Settings.SetLine(SettingsLine::Top, "50");
        state.Speaker = &speaker;
        state.Voc->Name = listName;
    }

    // Each word's meaning is "m-" and the word, so that a meaning shown names its word.
    void AddWords(std::initializer_list<const char*> words) {
        for (const char* word : words) {
            std::string text = word;
            std::string transcription;
            std::string meaning = std::string("m-") + word;
            state.Voc->AddWord(text, transcription, meaning);
        }
    }
    // The record of a word shown.
    std::uint16_t RecordOf(const QString& word) const {
        const std::string bytes = word.toStdString();
        for (std::uint16_t k = 1; k <= state.Voc->Count; ++k)
            if (state.Voc->Records[k].Word() == bytes)
                return k;
        throw std::runtime_error("no record of " + bytes);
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
    void Key(Qt::Key key) { QTest::keyClick(&window, key); }
    static QString Caption(ImageButton& button) {
        return button.findChild<QLabel*>(QStringLiteral("caption"))->text();
    }
    // A press and release on the hit area of a button or of a switch caption.
    static void Click(QWidget& control) {
        auto* area = control.findChild<HitArea*>(QStringLiteral("hitArea"));
        QTest::mousePress(area, Qt::LeftButton);
        QTest::mouseRelease(area, Qt::LeftButton);
    }

    FixedClock clock{45000.25};
    ScriptedPrompts prompts;
    RecordingSpeaker speaker;
    TrainerState state{clock, prompts};
    FixedRandom random;
    Form window{state, random};
};

} // namespace kelto
