// The document base's hand-over of the site to other programs: Save To Wayfile and Send.

#include "framework/handover/site_handover.h"
#include "framework/mail/mapi_mail.h"
#include "framework/notedialog/progress_note_dlg.h"
#include "framework/olebase/ole_base_doc.h"
#include "framework/resource/res_string.h"
#include "framework/resource/resource_ids.h"
#include "framework/resource/resource_library.h"
#include "platform/app/temp_file_name.h"
#include "platform/broadcast/window_broadcast.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/single_doc_template.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/message_box.h"

#include <QApplication>
#include <QCursor>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace zl::fw {

namespace {

Q_LOGGING_CATEGORY(lcDocument, "zl.document", QtInfoMsg)

// How long the Wayfile note stays up, so that the user sees it even for a quick save.
constexpr int kNoteMilliseconds = 1000;

// The wait cursor while the object lives.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void ReportFailure(std::string_view what, const std::string& error)
{
    zl::ui::AfxMessageBox(std::string(what) + "\n\n" + error,
                          zl::ui::MB_OK | zl::ui::MB_ICONEXCLAMATION);
}

// The attachment's file: a private folder of its own holds it under the name the recipient
// sees, since the mail program attaches a file under the name it has.
class AttachmentFile {
public:
    bool Create(const std::string& displayName, std::string* error)
    {
        const bool plainName = !displayName.empty() && displayName.find('/') == std::string::npos &&
                               displayName != "." && displayName != "..";
        QTemporaryDir folder(QString::fromStdString(zl::GetTempPath()) + "site-XXXXXX");
        if (!folder.isValid()) {
            *error = folder.errorString().toStdString();
            return false;
        }
        folder.setAutoRemove(false);
        m_folder = folder.path().toStdString();
        m_path = m_folder + "/" + (plainName ? displayName : std::string("Site.ftp"));
        return true;
    }
    [[nodiscard]] const std::string& Path() const { return m_path; }
    void Remove() const
    {
        if (m_folder.empty())
            return;
        std::remove(m_path.c_str());
        std::remove(m_folder.c_str());
    }
    // The desktop's mail program reads the attachment after xdg-email has returned, maybe
    // long after: the file stays until the program ends.
    void RemoveWhenProgramEnds() const
    {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                         [file = *this] { file.Remove(); });
    }

private:
    std::string m_folder;
    std::string m_path;
};

}  // namespace

bool COleBaseDoc::OnSaveDocument(const std::string& path)
{
    const bool saved = COleServerDoc::OnSaveDocument(path);
    m_bWayfileCopy = !m_strWayfilePath.empty() && m_strWayfilePath == path;
    if (!saved || !m_bWayfileCopy)
        return saved;
    SiteLink site;
    GetItemURL(site.url);
    GetItemDescription(site.description);
    GetItemName(site.name);
    std::string error;
    if (!WriteWayfileDescriptor(path, GetStorageClassId(), site, &error)) {
        ReportFailure("The site was saved, but the Wayfile cannot be told of it.", error);
        return saved;
    }
    zl::messageBroadcaster().Broadcast(LoadResString(g_hResources, IDS_RES_WAYFILE_MESSAGE));
    return saved;
}

void COleBaseDoc::OnFileSaveToWayfile()
{
    std::string name;
    GetItemName(name);
    // The note and the wait cursor stay for a second after the save, from the event loop.
    auto note = std::make_shared<CProgressNoteDlg>(name);
    auto cursor = std::make_shared<WaitCursor>();
    QTimer::singleShot(kNoteMilliseconds, qApp, [note, cursor] {});

    std::string copy;
    std::string error;
    if (!zl::GetTempFileName(WayfileIncomingFolder(), "afx", &copy, &error)) {
        ReportFailure("The site cannot be saved to the Wayfile.", error);
        return;
    }
    m_strWayfilePath = copy;
    m_bWayfileCopy = true;
    if (!DoSave(copy, true)) {
        qCDebug(lcDocument, "Warning: file save failed during File.Save To Wayfile.");
        // The empty file that reserved the name goes; the document keeps its own file.
        std::remove(copy.c_str());
        m_strWayfilePath.clear();
        m_bWayfileCopy = false;
    }
}

void COleBaseDoc::OnUpdateFileSendMail(zl::ui::CmdUI& ui)
{
    ui.Enable(CMapiMail::IsMailAvailable() && HasName());
}

void COleBaseDoc::OnFileSendMail()
{
    WaitCursor cursor;
    CMapiMail mail(zl::ui::AfxGetMainWnd());
    if (mail.GetError())
        return;
    std::string fileNewName;
    std::string extension;
    if (GetDocTemplate() != nullptr) {
        GetDocTemplate()->GetDocString(fileNewName, zl::ui::CSingleDocTemplate::fileNewName);
        GetDocTemplate()->GetDocString(extension, zl::ui::CSingleDocTemplate::filterExt);
    }
    const std::string displayName = AttachmentDisplayName(fileNewName, extension);
    AttachmentFile attachment;
    std::string error;
    if (!attachment.Create(displayName, &error)) {
        ReportFailure("The site cannot be sent.", error);
        return;
    }
    SiteLink site;
    GetItemURL(site.url);
    GetItemDescription(site.description);
    GetItemName(site.name);
    if (!WriteLinkOnlySiteFile(attachment.Path(), GetStorageClassId(), site, &error)) {
        attachment.Remove();
        ReportFailure("The site cannot be sent.", error);
        return;
    }
    mail.AddAttachment(displayName, attachment.Path());
    if (mail.Send(site.name, site.url + "\n\n", true))
        attachment.RemoveWhenProgramEnds();
    else
        attachment.Remove();
}

}  // namespace zl::fw
