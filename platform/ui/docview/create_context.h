#pragma once

// What a frame is told when it is created for a document: the document it shows and how to
// make its view (none when the frame builds its own panes).

#include <functional>

class QWidget;

namespace zl::ui {

class CDocument;
class CView;
class CSingleDocTemplate;

struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    // Makes the frame's view as a child of `parent`; empty when the template has no view.
    std::function<CView*(QWidget* parent)> m_newView;
    CSingleDocTemplate* m_pNewDocTemplate = nullptr;
};

}  // namespace zl::ui
