// The text view's context menu and double click: Copy, and the registered URL handlers of the
// word under the mouse.

#include "framework/textview/text_view.h"
#include "framework/textview/text_view_helpers.h"
#include "framework/url/url_handlers.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/services/menu.h"
#include "platform/ui/services/message_box.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace zl::fw {

void CTextView::PreparePopupMenu(QMenu*)
{
}

// The entries are inserted on top one after the other, so the menu lists them from the last
// (the best match) to the first.
void CTextView::InsertHandlerItems(QMenu& menu, const std::vector<std::string>& captions)
{
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* action = new QAction(ui::ToQString(captions[i]), &menu);
        ui::SetCommandId(action, kFirstHandlerCommand + static_cast<unsigned>(i));
        menu.insertAction(menu.actions().isEmpty() ? nullptr : menu.actions().first(), action);
    }
}

void CTextView::RunCommand(unsigned id)
{
    if (m_word && id >= kFirstHandlerCommand && id < kFirstHandlerCommand + m_handlers.size()) {
        LaunchUrlHandler(m_handlers[id - kFirstHandlerCommand], *m_word);
        return;
    }
    ExecuteCommand(id);
}

void CTextView::OpenContextMenu(QPoint client)
{
    // The menu is no child of the view: the view may be deleted while the menu runs.
    QMenu menu;
    QAction* copy = ui::AddMenuItem(&menu, ui::ID_EDIT_COPY, "Copy");
    m_word = GetWordAt(client);

    // The clicked word is shown selected while the menu is open.
    const std::optional<LineStretch> saved = m_wordSelection;
    m_wordSelection = m_clickedWord;
    viewport()->repaint();

    if (!m_word) {
        copy->setEnabled(false);
    } else {
        std::vector<std::string> captions;
        const bool singleBest = FindUrlHandlers(*m_word, &m_handlers, &captions);
        if (!captions.empty()) {
            menu.insertSeparator(copy);
            InsertHandlerItems(menu, captions);
            if (singleBest)
                SetMenuItemDefault(
                    &menu, kFirstHandlerCommand + static_cast<unsigned>(captions.size()) - 1,
                    ui::MFS_ENABLED);
        }
    }
    PreparePopupMenu(&menu);
    const QPointer<CTextView> self(this);
    const unsigned id = ui::PopupMenus().Choose(menu, viewport()->mapToGlobal(client));
    if (!self)
        return;
    if (id != 0)
        RunCommand(id);
    m_word.reset();

    m_wordSelection = saved;
    viewport()->repaint();
}

// A keyboard request opens the menu in the middle of the visible part of the block, else
// under the mouse.
void CTextView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (event->reason() != QContextMenuEvent::Keyboard)
        return;
    const QRect visible = CellsToPixels(m_rcSelection).intersected(viewport()->rect());
    OpenContextMenu(visible.isEmpty() ? viewport()->mapFromGlobal(QCursor::pos())
                                      : visible.center());
}

void CTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(event->position().toPoint());
    else
        QAbstractScrollArea::mouseDoubleClickEvent(event);
}

// The single best handler starts at once; several are offered in a menu; none beeps, and the
// word stays for Copy until a new selection starts.
void CTextView::OnLButtonDblClk(QPoint client)
{
    m_word = GetWordAt(client);
    if (!m_word)
        return;
    std::vector<std::string> captions;
    if (FindUrlHandlers(*m_word, &m_handlers, &captions)) {
        LaunchUrlHandler(m_handlers.back(), *m_word);
        m_word.reset();
        return;
    }
    if (captions.empty()) {
        ui::MessageBeep(ui::MB_ICONASTERISK);
        return;
    }
    QMenu menu;
    InsertHandlerItems(menu, captions);
    const QPointer<CTextView> self(this);
    const unsigned id = ui::PopupMenus().Choose(menu, viewport()->mapToGlobal(client));
    if (!self)
        return;
    if (id != 0)
        RunCommand(id);
    m_word.reset();
}

}  // namespace zl::fw
