#pragma once

// What a server document needs of the container that embeds or links it. No container on
// Linux activates a document; this is the interface the document is written against, and
// the one a test container implements to drive it.

#include <string_view>

class QMainWindow;
class QWidget;

namespace zl::ui {

class OleContainer {
public:
    virtual ~OleContainer() = default;

    // The window of the container's in-place site; nullptr when the container offers no
    // in-place site.
    [[nodiscard]] virtual QWidget* InPlaceSiteWindow() = 0;
    // The container's frame window and its document window, where a document active in
    // place puts its tool bars; nullptr when there is none.
    [[nodiscard]] virtual QMainWindow* InPlaceFrame() = 0;
    [[nodiscard]] virtual QMainWindow* InPlaceDocFrame() = 0;
    // The container stores the object again (it changed).
    virtual void SaveObject() = 0;
    // The container's status line shows `text` for the object active in place.
    virtual void SetStatusText(std::string_view text) = 0;
};

}  // namespace zl::ui
