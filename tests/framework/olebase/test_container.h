#pragma once

// A container for the server document: a frame window with a site window in it, which
// counts how often it is asked to store the object.

#include "platform/ui/docview/ole_container.h"

#include <QMainWindow>
#include <QWidget>

#include <memory>
#include <string>

namespace zl::fw {

class TestContainer : public zl::ui::OleContainer {
public:
    TestContainer() : m_frame(std::make_unique<QMainWindow>()), m_site(new QWidget)
    {
        m_frame->setWindowTitle("Container");
        m_frame->setCentralWidget(m_site);
        m_frame->resize(640, 360);
    }

    QWidget* InPlaceSiteWindow() override { return offersSite ? m_site : nullptr; }
    QMainWindow* InPlaceFrame() override { return m_frame.get(); }
    QMainWindow* InPlaceDocFrame() override { return nullptr; }
    void SaveObject() override { ++saves; }
    void SetStatusText(std::string_view text) override { status = std::string(text); }

    [[nodiscard]] QMainWindow* Frame() const { return m_frame.get(); }
    [[nodiscard]] QWidget* Site() const { return m_site; }

    bool offersSite = true;
    int saves = 0;
    std::string status;

private:
    std::unique_ptr<QMainWindow> m_frame;
    QWidget* m_site;
};

}  // namespace zl::fw
