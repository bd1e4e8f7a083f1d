/*
 * Gives tests a document and an application whose public members are set before a call and read
 * after it. NewDocument registers a template whose factories make the SiteDoc and the frame, then
 * opens an empty path, and the base classes call back into the overrides. Name and URL are handed
 * out through the getters and taken back from the base's item strings on loading.
 */
#pragma once

// A document on the document base whose hooks record what they are asked, an application
// with a tool-bar table, and the template that makes both with a frame.

#include "framework/app/ole_base_app.h"
#include "framework/frames/base_frame.h"
#include "framework/olebase/ole_base_doc.h"
#include "platform/archive/archive.h"
#include "platform/ui/docview/single_doc_template.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace zl::fw {

inline constexpr unsigned kSiteTemplate = 128;

class SiteDoc : public COleBaseDoc {
public:
    SiteDoc() { SetItemExtent(12000, 6000); }

    void OnStartDocument() override { ++starts; }
    void OnStopDocument() override { ++stops; }
    bool PromptNewItem(QWidget* parent) override
    {
        // Recorded before the answer is chosen, so a refused prompt counts too.
        prompts.push_back(parent);
        if (promptGives)
            name = "new site";
        return promptGives;
    }
    bool HasName() override { return !name.empty(); }
    void GetItemName(std::string& out) override { out = name; }
    void GetItemURL(std::string& out) override { out = url; }
    void GetItemDescription(std::string& out) override { out = name; }
    void Serialize(CArchive& ar) override
    {
        COleBaseDoc::Serialize(ar);
        // The base loads into its own item strings. Without this copy the getters would go on
        // handing out the name and URL from before the load.
        if (ar.IsLoading())
            name = m_strItemName, url = m_strItemURL;
    }

    std::string name;
    std::string url;
    int starts = 0;
    int stops = 0;
    bool promptGives = true;
    std::vector<QWidget*> prompts;
};

class SiteApp : public COleBaseApp {
public:
    // With a profile, where the bars keep their layout.
    SiteApp() : COleBaseApp("FTP") { SetRegistryKey("Quillon\\Zephline\\CurrentVersion"); }

    // The ids point into buttons, so that vector must not be resized while the caller still uses
    // the pointer.
    void GetToolBarInfo(int* bitmapId, const unsigned** ids, int* count) override
    {
        *bitmapId = bitmap;
        *ids = buttons.data();
        *count = static_cast<int>(buttons.size());
    }
    void CreateDefaultBars() override
    {
        ++defaultBars;
        // A frame that is no CBaseFrame gets its bar from makeInPlaceBar, if the test has set one;
        // otherwise only the counter moves.
        if (auto* frame = qobject_cast<CBaseFrame*>(m_pFrame.data()))
            frame->AddToolBar(mainBar.data(), static_cast<unsigned>(mainBar.size()), "Main", 0);
        else if (makeInPlaceBar)
            makeInPlaceBar();
    }

    // Makes the template with `newFrame` and opens a new document in it.
    SiteDoc* NewDocument(std::function<zl::ui::CFrameWnd*()> newFrame,
                         zl::ui::CSingleDocTemplate::InPlaceFrameFactory newInPlace = {})
    {
        auto docTemplate = std::make_unique<zl::ui::CSingleDocTemplate>(
            kSiteTemplate, [] { return new SiteDoc; }, std::move(newFrame));
        // Has to happen before the move below, which leaves docTemplate null.
        docTemplate->SetInPlaceFrame(std::move(newInPlace));
        AddDocTemplate(std::move(docTemplate));
        // Null if no document was opened or it is not a SiteDoc, so callers check the result.
        return dynamic_cast<SiteDoc*>(OpenDocumentFile({}));
    }

    int bitmap = 0;
    std::vector<unsigned> buttons{0xE100, 0xE101, 0xE103, 32782, 0xE122, 0xE125, 0xE120, 106};
    std::vector<unsigned> mainBar{0xE100, 0xE101, 0xE103, 32782, 0, 0xE122, 0xE125, 0xE120, 0, 106};
    std::function<void()> makeInPlaceBar;
    int defaultBars = 0;
};

}  // namespace zl::fw
