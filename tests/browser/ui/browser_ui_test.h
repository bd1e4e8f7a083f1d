/*
 * SetUp rebuilds the process-wide application context, writes a small profile into the registry
 * and installs a fake password store, so each test starts from the same state; TearDown withdraws
 * the store again. The free functions then drive an open window by control id, each looking the
 * control up afresh. Reads go through control(), checked() or items(), while setText() and
 * choose() change a control and let the window react.
 */
#pragma once

// What the tests of Haulmark's windows share: a profile, the suite's e-mail address, a fake
// secret store, scripted message boxes and modal runs, and the controls by id.

#include "engine/site_settings.h"
#include "framework/registry/registry_key.h"
#include "platform/app/app_context.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/window_text.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/fake_password_store.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <string>

namespace zl::browser::test {

inline constexpr const char* kEmail = "me@example.org";

class BrowserUiTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget is constructed, so this comes
        // ahead of everything else.
        zl::test::qtApp();
        zl::appContext() = zl::AppContext("FTP");
        zl::appContext().SetRegistryKey("Quillon\\Zephline\\CurrentVersion");
        // Written straight to the registry, under the same path that SetRegistryKey was given with
        // Software in front.
        fw::CRegistryKey general(
            zl::reg::HKEY_CURRENT_USER,
            std::string("Software\\Quillon\\Zephline\\CurrentVersion\\General"));
        general.SetString("EmailAddress", kEmail);
        general.SetString("DownloadPath", "/home/me/Downloads");
        store = &zl::test::FakePasswordStore::Install(true);
    }
    // The password store pointer is global and would otherwise outlive the test that installed it.
    void TearDown() override { zl::SetPasswordStore(nullptr); }

    zl::test::FakePasswordStore* store = nullptr;
    zl::test::FakeMessageBoxes boxes;
    zl::test::ModalScript script;
};

inline QWidget* control(QWidget* window, int id)
{
    // EXPECT, because gtest's ASSERT works only in functions returning void; null is still
    // returned after the failure is recorded.
    QWidget* found = zl::ui::findControl(window, id);
    EXPECT_NE(found, nullptr) << "no control " << id;
    return found;
}

inline std::string text(QWidget* window, int id)
{
    return zl::ui::GetWindowText(control(window, id));
}

// Sets a field as the program would (edits still report the change).
inline void setText(QWidget* window, int id, const std::string& value)
{
    zl::ui::SetWindowText(control(window, id), value);
}

inline bool checked(QWidget* window, int id)
{
    auto* button = zl::ui::findControl<QAbstractButton>(window, id);
    EXPECT_NE(button, nullptr) << "no button " << id;
    // A missing button reads as unchecked, but the expectation above has already failed the test.
    return button != nullptr && button->isChecked();
}

inline bool enabled(QWidget* window, int id)
{
    return control(window, id)->isEnabled();
}

inline char passwordChar(QWidget* window, int id)
{
    return zl::ui::findControl<zl::ui::Edit>(window, id)->GetPasswordChar();
}

// Picks item `index` of a combo box as the user does.
inline void choose(QWidget* window, int id, int index)
{
    auto* combo = zl::ui::findControl<zl::ui::ComboBox>(window, id);
    ASSERT_NE(combo, nullptr) << "no combo box " << id;
    // QComboBox emits activated only for a user's choice, so it is emitted by hand, after the
    // index is set so that handlers see the new item.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline std::vector<std::string> items(QWidget* window, int id)
{
    auto* combo = zl::ui::findControl<zl::ui::ComboBox>(window, id);
    std::vector<std::string> texts;
    // A missing combo box gives an empty list without recording a failure.
    for (int i = 0; combo != nullptr && i < combo->GetCount(); ++i)
        texts.push_back(combo->GetLBText(i));
    return texts;
}

}  // namespace zl::browser::test
