#pragma once

// A document in MFC's manner: its data, its title and file, the modified flag, the views that
// show it and the frames they live in. Opening reads the whole file into an archive before
// Serialize sees it; saving serializes into memory and writes the file through a temporary
// one, so a failed save leaves the old file as it was. With compound-file storage the archive
// is the stream "Contents" of an OLE compound file.
//
// Commands: ID_FILE_SAVE, ID_FILE_SAVE_AS and ID_FILE_CLOSE.

#include "platform/storage/clsid.h"
#include "platform/storage/compound_file.h"
#include "platform/ui/docview/command.h"

#include <QPointer>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zl {
class CArchive;
}

namespace zl::ui {

class CFrameWnd;
class CSingleDocTemplate;
class CView;

class CDocument : public CommandTarget {
public:
    CDocument();
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    [[nodiscard]] const std::string& GetTitle() const { return m_strTitle; }
    // Also the caption of the document's frames.
    virtual void SetTitle(std::string_view title);
    [[nodiscard]] const std::string& GetPathName() const { return m_strPathName; }
    // The title becomes the file's name; `addToMRU` adds the path to the recent-file list.
    virtual void SetPathName(std::string_view path, bool addToMRU = true);
    // Forgets the file: the next Save asks for a name.
    void ClearPathName() { m_strPathName.clear(); }

    [[nodiscard]] bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    [[nodiscard]] CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    [[nodiscard]] const std::vector<CView*>& GetViews() const { return m_views; }
    // OnUpdate of every view but `sender`.
    void UpdateAllViews(CView* sender, std::intptr_t hint = 0);
    // The frames that show this document, in the order they were made.
    [[nodiscard]] std::vector<CFrameWnd*> GetFrames() const;

    // A new, empty document: DeleteContents, not modified, no file.
    virtual bool OnNewDocument();
    // Reads `path`; false, after a message, when it cannot be read: the document is then
    // emptied (DeleteContents), never left half-loaded.
    virtual bool OnOpenDocument(const std::string& path);
    // Writes `path`; false, after a message, when it cannot be written.
    virtual bool OnSaveDocument(const std::string& path);
    // Destroys the frames, empties the document and deletes it.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& ar);

    // Asks whether to save a modified document: Yes saves (true when the save succeeded),
    // No discards (true), Cancel keeps the document open (false).
    virtual bool SaveModified();
    virtual bool CanCloseFrame(CFrameWnd* frame);
    // Saves under `path`; an empty path asks for a name first, proposing the file's name or,
    // when there is none and `replace` is set, the title with the template's extension.
    // With `replace` the document takes the new name.
    virtual bool DoSave(std::string_view path, bool replace = true);
    // Save: under the document's file, or under a name asked for when it has none.
    virtual bool DoFileSave();

    // Compound-file storage: the archive is the stream "Contents" of a compound file whose
    // root carries `classId`.
    void EnableCompoundFile(bool enable = true) { m_bCompoundFile = enable; }
    [[nodiscard]] bool IsCompoundFile() const { return m_bCompoundFile; }
    void SetStorageClassId(const CLSID& classId) { m_storageClassId = classId; }
    [[nodiscard]] const CLSID& GetStorageClassId() const { return m_storageClassId; }
    // The permissions a file that a save creates gets (an existing one keeps its own).
    void SetNewFilePermissions(FilePermissions permissions) { m_newFilePermissions = permissions; }

    // Whether OnCloseDocument deletes the object (a template's document: yes).
    bool m_bAutoDelete = true;

protected:
    // The name Save As proposes for a document that has no file: the title up to the first
    // character a file name should not have, and the template's extension.
    [[nodiscard]] virtual std::string ProposeFileName() const;
    // The template's extension with its ".", or "".
    [[nodiscard]] std::string TemplateExtension() const;

private:
    friend class CFrameWnd;
    friend class CSingleDocTemplate;

    [[nodiscard]] bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>* bytes,
                                     std::string* error) const;
    void AddFrame(CFrameWnd* frame);
    void RemoveFrame(CFrameWnd* frame);

    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    CSingleDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
    std::vector<QPointer<CFrameWnd>> m_frames;
    bool m_bCompoundFile = false;
    CLSID m_storageClassId;
    FilePermissions m_newFilePermissions = FilePermissions::standard;
};

}  // namespace zl::ui
