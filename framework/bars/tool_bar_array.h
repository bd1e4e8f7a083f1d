#pragma once

// The program's tool bars: made from a table of the buttons they may show (one image each,
// from a bitmap strip of the program) and docked on a frame; the array saves the bars, their
// buttons and where they are docked in the program's profile, and builds them again from it.
// Their commands go along the route of the owner frame (the frame itself when it has none).

#include <QPixmap>
#include <QPointer>

#include <string>
#include <vector>

class QMainWindow;

namespace zl::ui {
class CFrameWnd;
}

namespace zl::fw {

class CAniBar;
class CComboBar;
class DCToolBar;
struct ANIRESID;

class CToolBarArray {
public:
    CToolBarArray();
    ~CToolBarArray();
    CToolBarArray(const CToolBarArray&) = delete;
    CToolBarArray& operator=(const CToolBarArray&) = delete;

    // `bitmapId` 0: buttons without images. False for no frame, a table that is missing or
    // a bitmap the program does not have.
    bool Create(QMainWindow* frame, int bitmapId, const unsigned* buttonIds, int count,
                zl::ui::CFrameWnd* owner);
    // Builds the bars of the saved layout; false when there is none (or it cannot be read).
    bool Load();
    bool Save() const;
    // Removes every bar.
    void Destroy();

    // A bar of `count` buttons (ids from the table, 0 a separator) at the top of the frame;
    // its index, -1 when it cannot be made.
    int AddToolBar(const char* name, const unsigned* ids, unsigned count);
    // The animated bar and the combo bar (at most one of each); their index, or -1.
    int AddAniBar(const ANIRESID* clip, const char* name);
    int AddComboBar(const char* label, const char* hint);
    [[nodiscard]] DCToolBar* GetToolBar(int index) const;
    // The first animated bar and combo bar, or null.
    [[nodiscard]] CAniBar* GetAniBar() const;
    [[nodiscard]] CComboBar* GetComboBar() const;
    [[nodiscard]] int GetCount() const { return static_cast<int>(m_bars.size()); }

    // The tip of the button for command `id`: the text after "\n" of the program's string
    // `id`. False when there is none.
    bool GetToolTipText(unsigned id, std::string& text) const;

    // 1 shows every bar, 0 hides them, -1 toggles.
    void ShowActiveBars(int show);
    [[nodiscard]] bool AreBarsVisible() const;

    // The profile section of the layout: one for the main frame, one for a container's.
    [[nodiscard]] const char* Section() const;

private:
    [[nodiscard]] QPixmap ButtonImage(unsigned id) const;
    int Adopt(DCToolBar* bar);

    QPointer<QMainWindow> m_frame;
    zl::ui::CFrameWnd* m_owner = nullptr;
    bool m_inContainer = false;
    std::vector<unsigned> m_buttonIds;
    QPixmap m_bitmap;
    std::vector<QPointer<DCToolBar>> m_bars;
};

}  // namespace zl::fw
