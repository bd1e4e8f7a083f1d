/*
 * Checks that a command id finds its handler along a route of targets, and that a popup menu
 * reports the chosen command to its owner window. Handlers are registered on targets first, then
 * the router gets its route in priority order, and the menu is built on that router. Item states
 * are worked out when the menu is about to show, so the tests read them only after that signal.
 */
#include "platform/ui/docview/command.h"
#include "platform/ui/controls/window.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/services/menu.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace zl::ui {
namespace {

class CommandTest : public testing::Test {
protected:
    void SetUp() override { test::qtApp(); }
};

TEST_F(CommandTest, UpdateHandlersDecideAndUnhandledCommandsAreDisabled)
{
    CommandTarget view;
    CommandTarget document;
    int copies = 0;
    // The view stands first in the route, so its handler must take the copy command; the
    // document's handler for the same id fails the test if it ever runs.
    view.OnCommandId(ID_EDIT_COPY, [&] { ++copies; });
    document.OnCommandId(ID_EDIT_COPY, [] { ADD_FAILURE() << "the view comes first"; });
    document.OnCommandId(ID_FILE_NEW, [] {});
    document.OnUpdateCommandUI(ID_VIEW_TOOLBAR, [](CmdUI& ui) { ui.SetCheck(1); });
    document.OnUpdateCommandUI(ID_FILE_SAVE, [](CmdUI& ui) { ui.SetRadio(true); });
    CommandRouter router;
    router.SetRoute({&view, &document});

    // The empty entry becomes a separator. It counts as an action, hence six actions in all with
    // the separator at index 2.
    std::unique_ptr<QMenu> menu(BuildMenu(nullptr,
                                          {{ID_FILE_NEW, "&New"},
                                           {ID_FILE_SAVE, "&Save"},
                                           {},
                                           {ID_EDIT_COPY, "&Copy"},
                                           {ID_EDIT_PASTE, "&Paste"},
                                           {ID_VIEW_TOOLBAR, "&Toolbar"}},
                                          &router));
    // Emitted by hand to run the update step without opening the menu. Paste has neither a command
    // handler nor an update handler, so it ends up disabled.
    emit menu->aboutToShow();
    auto action = [&](unsigned id) {
        for (QAction* a : menu->actions()) {
            if (CommandIdOf(a) == id)
                return a;
        }
        return static_cast<QAction*>(nullptr);
    };
    EXPECT_TRUE(action(ID_FILE_NEW)->isEnabled());
    EXPECT_FALSE(action(ID_EDIT_PASTE)->isEnabled());
    EXPECT_TRUE(action(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(action(ID_FILE_SAVE)->isChecked());
    // A radio mark needs more than a checked state: the action must also belong to an action
    // group.
    ASSERT_NE(action(ID_FILE_SAVE)->actionGroup(), nullptr);
    action(ID_EDIT_COPY)->trigger();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(menu->actions().size(), 6);
    EXPECT_TRUE(menu->actions()[2]->isSeparator());
}

class MenuOwner : public Window {
public:
    bool OnCommand(unsigned code, unsigned id) override
    {
        events.push_back("command " + std::to_string(code) + " " + std::to_string(id));
        return true;
    }
    std::vector<std::string> events;
};

TEST_F(CommandTest, PopupCommandArrivesBeforeTheCloseNotice)
{
    test::FakePopupMenus popups;
    QWidget window;
    MenuOwner owner;
    owner.Attach(&window);
    QMenu menu;
    AddMenuItem(&menu, ID_EDIT_COPY, "&Copy");
    AddMenuItem(&menu, ID_EDIT_SELECT_ALL, "Select &All");
    popups.Expect(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(TrackPopupMenu(menu, {10, 20}, &owner, [&] { owner.events.push_back("closed"); }),
              ID_EDIT_SELECT_ALL);
    // Code 0 marks a command from a menu. The owner hears of the command first and the close
    // callback runs after it.
    EXPECT_EQ(owner.events, (std::vector<std::string>{"command 0 57642", "closed"}));
    // A choice of 0 means the menu was dismissed: no command is sent, only the close callback
    // runs, and the event count goes from two to three.
    popups.Expect(0);
    EXPECT_EQ(TrackPopupMenu(menu, {10, 20}, &owner, [&] { owner.events.push_back("closed"); }),
              0U);
    EXPECT_EQ(owner.events.back(), "closed");
    EXPECT_EQ(owner.events.size(), 3U);
}

}  // namespace
}  // namespace zl::ui
