#pragma once

// The About box: the program's icon, title, version, build number and notice, and the machine's
// physical memory. Shift, Ctrl and Alt held during a double click play a hidden animation.

#include "platform/ui/dialogs/dialog.h"

#include <QIcon>

#include <cstdint>
#include <memory>
#include <string>

namespace zl::ui {
class Animation;
}

namespace zl::fw {

// The build number and hour, from the compiler's __TIME__ and __DATE__ texts: days since the
// 24th of January of the build's year ("Aug  3 1995" at "03:43:44" is "191" and "03"). A build
// before the 24th counts on from the year before.
struct BuildStamp {
    unsigned long count = 0;
    std::string hour;
    std::time_t day = 0;  // the build day at midnight, local time
};
[[nodiscard]] BuildStamp ParseBuildStamp(const char* buildTime, const char* buildDate);

// Physical memory in kilobytes and the share of it that is free, in percent.
struct MemoryFigures {
    std::uint64_t totalKb = 0;
    int freePercent = 0;
};
// From /proc/meminfo's text (MemTotal and MemAvailable); nothing filled when they are missing.
[[nodiscard]] bool ParseMemInfo(const std::string& text, MemoryFigures& figures);
[[nodiscard]] MemoryFigures ReadMemoryFigures();

// True when each of Shift, Ctrl and Alt is held exactly as asked.
[[nodiscard]] bool IsModifierState(bool shift, bool ctrl, bool alt);

class CAboutDlg : public zl::ui::Dialog {
public:
    // `title` is the window title of the active document's template ("" without one).
    CAboutDlg(QIcon icon, unsigned animationId, const char* buildTime, const char* buildDate,
              std::string title);
    ~CAboutDlg() override;

    void DoDataExchange(zl::ui::DataExchange* dx) override;
    bool OnInitDialog() override;

    [[nodiscard]] const std::string& BuildText() const { return m_strBuild; }
    [[nodiscard]] const std::string& MemoryText() const { return m_strMemory; }
    [[nodiscard]] const std::string& FreeText() const { return m_strFree; }

    // The hidden animation, played once when the modifiers are held.
    void OnLButtonDblClk();

private:
    class DoubleClickFilter;

    zl::ui::Animation* m_animate = nullptr;
    std::string m_strTitle;
    std::string m_strBuild;
    std::string m_strNotice;
    std::string m_strVersion;
    std::string m_strMemory;
    std::string m_strFree;
    QIcon m_hIcon;
    unsigned m_nAnimationId;
    std::unique_ptr<DoubleClickFilter> m_filter;
};

}  // namespace zl::fw
