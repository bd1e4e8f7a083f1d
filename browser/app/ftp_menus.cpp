// The program's menu bar, its accelerator table and the status-bar prompts and tool tips of
// its commands.

#include "browser/app/command_ids.h"
#include "browser/app/ftp_app.h"
#include "framework/app/ole_base_app.h"
#include "platform/module/module_table.h"
#include "platform/ui/docview/command_ids.h"

namespace zl::browser {

namespace {

using namespace zl::ui;

// Returns the whole tree by value. An entry with an id is a command; an entry with id 0 and a
// nested list opens a submenu and stands for no command itself. In a text, "&" marks the letter
// that picks the item from the keyboard, and what follows "\t" is only a label for the shortcut.
// "&Find...\tCtrl+F" thus shows Find... with its F marked and Ctrl+F beside it, while the key
// itself is bound by the Ctrl+F row in Accelerators. A changed shortcut therefore has to be
// changed in both functions.
MenuTemplate MenuBar()
{
    // A default-constructed item, with neither id nor text given, stands for the dividing line.
    // The lists below copy it wherever it is named, so this one constant serves the five menus and
    // the nested Arrange Icons list alike.
    const MenuItem separator;
    // The menus as they appear, one item a line.
    // clang-format off
    return {
        {0, "&FTP", {
            {ID_FILE_NEW, "&New...\tCtrl+N"},
            {ID_FILE_OPEN, "&Open...\tCtrl+O"},
            {ID_FILE_CLOSE, "&Close"},
            {ID_FILE_SAVE, "&Save\tCtrl+S"},
            {ID_FILE_SAVE_AS, "Save &As..."},
            {ID_SAVE_TO_WAYFILE, "Save To &Wayfile\tCtrl+G"},
            separator,
            {ID_PRINT_SETUP_ITEM, "Print Set&up..."},
            {ID_PRINT_PREVIEW_ITEM, "Print Pre&view"},
            {ID_FILE_PRINT, "&Print...\tCtrl+P"},
            separator,
            {ID_FILE_MRU_FILE1, "Recent File"},
            separator,
            {ID_FILE_SEND_MAIL, "Sen&d..."},
            {ID_SITE_PROPERTIES, "P&roperties...\tAlt+Enter"},
            separator,
            {ID_APP_EXIT, "E&xit"},
        }},
        {0, "&Edit", {
            {ID_EDIT_COPY, "&Copy\tCtrl+C"},
            {ID_EDIT_PASTE, "&Paste\tCtrl+V"},
            {ID_PASTE_SPECIAL, "Paste &Special..."},
            separator,
            {ID_EDIT_CLEAR, "&Delete\tDel"},
            separator,
            {ID_EDIT_SELECT_ALL, "Select &All\tCtrl+A"},
            {ID_INVERT_SELECTION, "&Invert Selection"},
            separator,
            {ID_EDIT_FIND, "&Find...\tCtrl+F"},
            {ID_EDIT_REPEAT, "Find &Next\tF3"},
        }},
        {0, "&View", {
            {ID_VIEW_TOOLBAR, "&Toolbars"},
            {ID_VIEW_STATUS_BAR, "Status &Bar"},
            {ID_WINDOW_SPLIT, "S&plit"},
            separator,
            {ID_VIEW_LARGE_ICONS, "Lar&ge Icons"},
            {ID_VIEW_SMALL_ICONS, "S&mall Icons"},
            {ID_VIEW_LIST, "&List"},
            {ID_VIEW_DETAILS, "&Details"},
            separator,
            {0, "Arrange &Icons", {
                {ID_VIEW_BY_NAME, "by &Name"},
                {ID_VIEW_BY_TYPE, "by &Type"},
                {ID_VIEW_BY_SIZE, "by Si&ze"},
                {ID_VIEW_BY_DATE, "by &Date"},
                separator,
                {ID_VIEW_AUTO_ARRANGE, "&Auto Arrange"},
            }},
            {ID_VIEW_LINE_UP, "Lin&e up Icons"},
            separator,
            {ID_VIEW_SESSION_LOG, "Session &Log"},
            separator,
            {ID_VIEW_REFRESH, "Re&fresh\tF5"},
            {ID_OPTIONS, "&Options..."},
        }},
        {0, "F&iles", {
            {ID_FILES_RETRIEVE, "&Retrieve"},
            {ID_FILES_SEND, "&Send..."},
            separator,
            {ID_CHANGE_FOLDER, "Change &Folder..."},
            {ID_FILES_NEW_FOLDER, "&New Folder..."},
            separator,
            {ID_SYSTEM_COMMAND, "System Command..."},
            separator,
            {ID_FILES_PROPERTIES, "Properties"},
        }},
        {0, "&Help", {
            {ID_HELP_INDEX, "&Help Topics"},
            {fw::ID_TIP_OF_THE_DAY, "&Tip Of The Day"},
            separator,
            {ID_OFFICE_COMPATIBLE, "&Office Compatible"},
            separator,
            {ID_APP_ABOUT, "&About Quillon FTP"},
        }},
    };
    // clang-format on
}

// Binds keys to the same command ids that the menu items carry, so a key and its item end in one
// handler. A command may have several keys: Ctrl+C and Ctrl+Ins both give ID_EDIT_COPY. It also
// needs no menu item to have a key: ID_EDIT_CUT, ID_EDIT_UNDO, ID_NEXT_PANE and ID_PREV_PANE are
// bound here and do not occur in MenuBar.
AcceleratorTemplate Accelerators()
{
    // Each key text occurs once in the table; a second row for the same key would leave two
    // commands claiming it. Look through all the rows before adding one, as they are only roughly
    // in alphabetical order and alternative keys sit beside the main one.
    return {
        {"Ctrl+A", ID_EDIT_SELECT_ALL}, {"Ctrl+C", ID_EDIT_COPY},        {"Ctrl+Ins", ID_EDIT_COPY},
        {"Ctrl+F", ID_EDIT_FIND},       {"Ctrl+N", ID_FILE_NEW},         {"Ctrl+O", ID_FILE_OPEN},
        {"Ctrl+P", ID_FILE_PRINT},      {"Ctrl+S", ID_FILE_SAVE},        {"Ctrl+V", ID_EDIT_PASTE},
        {"Shift+Ins", ID_EDIT_PASTE},   {"Ctrl+X", ID_EDIT_CUT},         {"Shift+Del", ID_EDIT_CUT},
        {"Ctrl+Z", ID_EDIT_UNDO},       {"Alt+Backspace", ID_EDIT_UNDO}, {"F1", ID_HELP},
        {"Shift+F1", ID_CONTEXT_HELP},  {"F3", ID_EDIT_REPEAT},          {"F5", ID_VIEW_REFRESH},
        {"F6", ID_NEXT_PANE},           {"Shift+F6", ID_PREV_PANE},
    };
}

// Each prompt, then after "\n" the tool tip; then the captions and messages of the commands.
constexpr StringResource kPrompts[] = {
    {57600, "Create a new document\nNew"},
    {57601, "Open an existing document\nOpen"},
    {57602, "Close the active document\nClose"},
    {57603, "Save the active document\nSave"},
    {57604, "Save the active document with a new name\nSave As"},
    {32782, "Save the active FTP site to the Wayfile\nSave To Wayfile"},
    {40010, "Change the printer and printing options\nPrint Setup"},
    {40011, "Display full pages\nPrint Preview"},
    {57607, "Print the active document\nPrint"},
    {57616, "Open this document"},
    {57611, "Send the active FTP site through electronic mail\nSend"},
    {40078, "Edit the properties of the active FTP site\nProperties"},
    {57665, "Quit the application; prompts to save documents\nExit"},
    {57634, "Copy the selection and put it on the Clipboard\nCopy"},
    {57635, "Cut the selection and put it on the Clipboard\nCut"},
    {57637, "Insert Clipboard contents\nPaste"},
    {40025, "Insert Clipboard contents with options\nPaste Special"},
    {57632, "Erase the selection\nErase"},
    {57642, "Select the entire document\nSelect All"},
    {40047, "Reverse which items are selected and which are  not\nInvert Selection"},
    {57636, "Find the specified text\nFind"},
    {57640, "Repeat the last action\nRepeat"},
    {59392, "Show or hide the toolbar\nToggle ToolBar"},
    {59393, "Show or hide the status bar\nToggle StatusBar"},
    {57653, "Split the active window into panes\nSplit"},
    {40032, "Display items by using large icons\nLarge Icons"},
    {40033, "Display items by using small icons\nSmall Icons"},
    {40034, "Display items in a list\nList"},
    {40035, "Display details for items in the window\nDetails"},
    {40038, "Sort items alphabetically by name\nSort by Name"},
    {40039, "Sort items by type\nSort byType"},
    {40040, "Sort items by size, from smallest to largest\nSort by Size"},
    {40041, "Sort items by date, from oldest to most recent\nSort by Date"},
    {40042, "Arrange the icons automatically\nAuto Arrange"},
    {40037, "Arrange icons in a grid\nLine up Icons"},
    {32772, "Show or hide the session log\nToggle Session Log"},
    {32775, "Refresh current host directory\nRefresh"},
    {40069, "Change the options for the FTP browser\nOptions"},
    {32784, "Retrieve files from the host system\nRetrieve Files"},
    {32792, "Send files to the host system\nSend Files"},
    {32787, "Set the current directory on the host system\nChange Folder"},
    {32788, "Create a new folder on the host system\nNew Folder"},
    {32773, "Send a system command to the host.\nSystem Command"},
    {32774, "View/Change the properties of the selected files or folders\nProperties"},
    {57666, "List Help topics\nHelp Index"},
    {57664, "Display program information, version number and copyright\nAbout"},
    {57668, "Display help for clicked on buttons, menus and windows\nHelp"},
    {106, "Stop the current action\nStop"},
    {32771, "Change up one file level\nUp One Level"},
    {1017, "Options"},
    {1018, "Quillon FTP"},
    {1020, "Critical values changed.  Do you want to reconnect?"},
    {1031, "Finished searching for the string."},
};

}  // namespace

// Puts the menu bar, the keys and the texts into the module's table, and has to run before
// anything looks them up there. The texts are found by number alone: CFtpDoc::FindFrom asks for
// its closing message through IDS_FIND_FINISHED, which is 1031, the number of the last row in
// kPrompts. The menus use named ids but kPrompts has plain numbers, so renumbering a command or a
// message means changing its row by hand; the compiler does not notice a mismatch.
void RegisterFtpMenus()
{
    // Held by reference, so that the additions land in the module's own table and not in a local
    // copy that ends with this function.
    ModuleTable& table = localModuleTable();
    // One call registers the complete bar, since the submenus travel inside the tree that MenuBar
    // returns.
    table.addMenu(CFtpApp::kDocResourceId, MenuBar());
    // Filed under the same id as the menu, so that one resource id leads to both. If only one of
    // the two calls changed its id, the bar and its keys would no longer be found together.
    table.addAccelerators(CFtpApp::kDocResourceId, Accelerators());
    // No resource id is passed, because each row brings its own number, and no number occurs
    // twice. The array and its literals have static storage, so they outlive this call.
    table.addStrings(kPrompts);
}

}  // namespace zl::browser
