#pragma once

// The find dialog of the common dialogs: modeless, find only. It reports each Find Next and
// its own closing to its owner through a callback; the owner reads the choices from it.
// Control ids are those of the common find dialog.

#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

namespace zl::ui {

// FR_... flags, as the find dialog takes and reports them.
inline constexpr unsigned FR_DOWN = 0x1;
inline constexpr unsigned FR_WHOLEWORD = 0x2;
inline constexpr unsigned FR_MATCHCASE = 0x4;
inline constexpr unsigned FR_FINDNEXT = 0x8;
inline constexpr unsigned FR_DIALOGTERM = 0x40;

inline constexpr int kFindWhatId = 1152;
inline constexpr int kFindWholeWordId = 1040;
inline constexpr int kFindMatchCaseId = 1041;
inline constexpr int kFindUpId = 1056;
inline constexpr int kFindDownId = 1057;

class FindDialog : public QDialog {
    Q_OBJECT
public:
    // `notify` receives FR_FINDNEXT with the choices, or FR_DIALOGTERM when the dialog closes.
    FindDialog(QWidget* owner, std::string_view findWhat, unsigned flags,
               std::function<void(unsigned notification)> notify);

    [[nodiscard]] std::string GetFindString() const;
    [[nodiscard]] bool SearchDown() const;
    [[nodiscard]] bool MatchCase() const;
    [[nodiscard]] bool MatchWholeWord() const;

protected:
    void done(int result) override;

private:
    std::function<void(unsigned)> m_notify;
    bool m_terminated = false;
};

}  // namespace zl::ui
