#pragma once

// A view shows a document in a widget of its own. It is a mix-in: a view class derives from
// its widget class and from CView, and gives its widget back through Widget(). Commands reach
// the active view first, then its document.

#include "platform/ui/docview/command.h"

#include <cstdint>

class QWidget;

namespace zl::ui {

class CDocument;

class CView : public CommandTarget {
public:
    CView() = default;
    ~CView() override;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    [[nodiscard]] virtual QWidget* Widget() = 0;
    // The document this view belongs to, nullptr while it belongs to none.
    [[nodiscard]] CDocument* GetDocument() const { return m_pDocument; }

    // Once, when the frame first shows the document; the base calls OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed (UpdateAllViews); the base repaints the widget.
    virtual void OnUpdate(CView* sender, std::intptr_t hint);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

}  // namespace zl::ui
