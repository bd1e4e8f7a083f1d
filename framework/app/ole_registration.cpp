// The application base's registration with the shell, the desktop and the suite's URL-handler
// registry, and the run mode that the command line asks for.

#include "framework/app/accel_table.h"
#include "framework/app/desktop_entry.h"
#include "framework/app/ole_base_app.h"
#include "framework/registry/read_only_key.h"
#include "framework/registry/registry_key.h"
#include "framework/registry/registry_names.h"
#include "framework/resource/res_string.h"
#include "framework/resource/resource_ids.h"
#include "framework/resource/resource_library.h"
#include "framework/url/url_handlers.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/single_doc_template.h"
#include "platform/ui/services/menu.h"

#include <QCoreApplication>

#include <array>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace zl::fw {

namespace {

using zl::reg::HKEY_CLASSES_ROOT;
using zl::reg::HKEY_CURRENT_USER;
using zl::reg::HKEY_LOCAL_MACHINE;
using zl::ui::CSingleDocTemplate;

// A null template gives an empty string, as does a part that GetDocString leaves unset; callers
// test for empty before they use the text as a key name.
std::string DocString(const CSingleDocTemplate* docTemplate,
                      CSingleDocTemplate::DocStringIndex index)
{
    std::string text;
    if (docTemplate != nullptr)
        docTemplate->GetDocString(text, index);
    return text;
}

// Qt knows the path only once an application object exists. Before that the link of the running
// process is read, and a failure gives an empty path instead of an exception.
std::string ProgramPath()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationFilePath().toStdString();
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Asking for entry 0 is enough to tell whether there is one. A missing key also gives false, so a
// caller that needs "exists but is empty" must test KeyExists as well.
bool HasSubKeys(zl::reg::HKEY root, const std::string& path)
{
    const std::optional<ReadOnlyKey> key = ReadOnlyKey::Open(root, path);
    std::string name;
    return key && key->EnumKey(0, name);
}

bool HasValues(zl::reg::HKEY root, const std::string& path)
{
    const std::optional<ReadOnlyKey> key = ReadOnlyKey::Open(root, path);
    std::string name;
    return key && key->EnumValue(0, name);
}

bool KeyExists(zl::reg::HKEY root, const std::string& path)
{
    return ReadOnlyKey::Open(root, path).has_value();
}

// Deletes root\parent\sub with everything below it, when it exists (a walk of a missing key
// would create it).
void DeleteKeyIfPresent(zl::reg::HKEY root, const std::string& parent, const std::string& sub)
{
    // With an empty parent the key sits directly under the root: "" and "X" give "X", while
    // "CLSID" and "X" give "CLSID\X".
    const std::string path = parent.empty() ? sub : parent + "\\" + sub;
    if (KeyExists(root, path))
        CRegistryKey(root, parent).DeleteSubKey(sub);
}

DesktopRegistration DesktopFor(const CSingleDocTemplate* docTemplate, std::string_view verb)
{
    DesktopRegistration desktop;
    desktop.program = ProgramPath();
    // The file name without its last extension, so /opt/suite/ftp.bin gives "ftp". Installing and
    // removing the desktop entry both take the id from here, which lets the removal name the same
    // entry.
    desktop.id = std::filesystem::path(desktop.program).stem().string();
    desktop.name = DocString(docTemplate, CSingleDocTemplate::windowTitle);
    desktop.typeName = DocString(docTemplate, CSingleDocTemplate::regFileTypeName);
    desktop.typeId = DocString(docTemplate, CSingleDocTemplate::regFileTypeId);
    desktop.extension = DocString(docTemplate, CSingleDocTemplate::filterExt);
    desktop.verb = std::string(verb);
    return desktop;
}

}  // namespace

// Goes through the raw command line again, independently of ParseCommandLine: it splits at blanks
// only, gives quotes no meaning, and also looks at words after the argument.
bool COleBaseApp::RunEmbedded() const
{
    std::size_t at = 0;
    const std::string& line = m_lpCmdLine;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        std::size_t end = at;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
            ++end;
        const std::string_view token = std::string_view(line).substr(at, end - at);
        // The length test comes first because blanks at the end of the line leave an empty token,
        // which has no first character to read.
        if (token.size() > 1 && (token[0] == '-' || token[0] == '/') &&
            (EqualNoCase(token.substr(1), "Embedding") ||
             EqualNoCase(token.substr(1), "Automation")))
            return true;
        at = end;
    }
    return false;
}

// Relies on m_bRegister and m_bUnregister as ParseCommandLine left them, on m_clsid, and on the
// URL patterns, so all of these must be set before the call.
void COleBaseApp::AddOleDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate,
                                    CSingleDocTemplate::InPlaceFrameFactory inPlaceFrame,
                                    std::string_view verb)
{
    // Taken before std::move empties docTemplate; the later steps still need the template after
    // AddDocTemplate has received it.
    CSingleDocTemplate* const registered = docTemplate.get();
    m_nDocResourceId = registered->GetResourceId();
    registered->SetServerInfo(m_nDocResourceId, m_nDocResourceId, std::move(inPlaceFrame));
    PrepareServerMenus(*registered);
    AddDocTemplate(std::move(docTemplate));

    // Runs in every mode. An unregister run therefore writes the type and extension keys first and
    // has UnregisterServer delete them again, and an embedded run refreshes them without touching
    // the server entries.
    RegisterShellFileTypes(registered, verb);
    // Tested in this order, so register wins when both switches are given, and either of them wins
    // over an embedding switch.
    if (m_bRegister) {
        RegisterServer(registered, verb);
        m_bNoUI = true;
    } else if (m_bUnregister) {
        UnregisterServer(registered);
        m_bNoUI = true;
    } else if (RunEmbedded()) {
        // A container serves itself from this run; there is no window of the program's own.
        m_bNoUI = true;
    } else {
        RegisterServer(registered, verb);
        m_bNoUI = false;
    }
}

// Changes the template in place and is meant to run once for each: a second call would erase
// another menu from the front of m_menuInPlace.
void COleBaseApp::PrepareServerMenus(CSingleDocTemplate& docTemplate)
{
    // A container holds the data: Update and Save Copy As stand for the file commands.
    if (!docTemplate.m_menuEmbedding.empty()) {
        std::vector<zl::MenuItem>& file = docTemplate.m_menuEmbedding.front().popup;
        // The new items go in before the old ones are removed, because New and Save As mark the
        // places. New, Open, Save, Save As, Close, Exit becomes Update, Save Copy As, Exit.
        zl::ui::InsertMenuItemBefore(file, zl::ui::ID_FILE_NEW, {zl::ui::ID_FILE_UPDATE, ""});
        zl::ui::InsertMenuItemBefore(
            file, zl::ui::ID_FILE_SAVE_AS,
            {zl::ui::ID_FILE_SAVE_COPY_AS, LoadResString(g_hResources, IDS_RES_SAVE_COPY_AS)});
        for (unsigned id : {zl::ui::ID_FILE_NEW, zl::ui::ID_FILE_OPEN, zl::ui::ID_FILE_SAVE,
                            zl::ui::ID_FILE_SAVE_AS, zl::ui::ID_FILE_CLOSE})
            zl::ui::RemoveMenuItem(file, id);
    }
    // In place, the container's own File menu stays.
    if (!docTemplate.m_menuInPlace.empty())
        docTemplate.m_menuInPlace.erase(docTemplate.m_menuInPlace.begin());
    CAccelTable accelerators;
    accelerators.Attach(docTemplate.m_hAccelEmbedding);
    int count = 0;
    // GetEntries hands over an array, which the unique_ptr frees. The entries are changed in this
    // copy, so they outlive the table they came from.
    std::unique_ptr<zl::ACCEL[]> entries(accelerators.GetEntries(&count));
    for (int i = 0; i < count; ++i) {
        if (entries[i].cmd == zl::ui::ID_FILE_SAVE)
            entries[i].cmd = zl::ui::ID_FILE_UPDATE;
        else if (entries[i].cmd == zl::ui::ID_FILE_SAVE_AS)
            entries[i].cmd = zl::ui::ID_FILE_SAVE_COPY_AS;
    }
    // The old table is destroyed only after its entries were copied. Detach then gives the new
    // handle to the template, which must not keep the destroyed one.
    accelerators.Destroy();
    accelerators.Create(entries.get(), count);
    docTemplate.m_hAccelEmbedding = accelerators.Detach();
}

void COleBaseApp::RegisterShellFileTypes(CSingleDocTemplate* docTemplate, std::string_view verb)
{
    // The type id names the key that the others hang from, so without one nothing is registered,
    // the URL handlers and the desktop entry included.
    const std::string typeId = DocString(docTemplate, CSingleDocTemplate::regFileTypeId);
    const std::string typeName = DocString(docTemplate, CSingleDocTemplate::regFileTypeName);
    const std::string extension = DocString(docTemplate, CSingleDocTemplate::filterExt);
    if (typeId.empty())
        return;
    // Quoted, so that a program path or a file name with blanks stays one argument.
    std::string command = "\"";
    // The switch comes from the same string resource that ParseCommandLine compares with, so the
    // two agree. For /opt/suite/ftp and a switch word "open" the result is "/opt/suite/ftp" /open
    // "%1", where the shell puts the file name for %1.
    command += ProgramPath();
    command += "\" /";
    command += LoadResString(g_hResources, IDS_RES_SWITCH_OPEN);
    command += " \"%1\"";
    CRegistryKey(HKEY_CLASSES_ROOT, typeId).SetString(typeName);
    CRegistryKey(HKEY_CLASSES_ROOT, typeId + "\\shell\\open").SetString(verb);
    CRegistryKey(HKEY_CLASSES_ROOT, typeId + "\\shell\\open\\command").SetString(command);
    if (!extension.empty())
        CRegistryKey(HKEY_CLASSES_ROOT, extension).SetString(typeId);
    // Uses the same type id and class id that UnregisterServer later passes to
    // UnregisterUrlHandlers.
    m_urlPatterns.Register(typeId, StringFromCLSID(m_clsid));
    InstallDesktopEntry(DesktopFor(docTemplate, verb));
}

// Writes the class and type entries from a table of templates, in which %1 to %6 stand for this
// program's values. Existing entries are written again, so an ordinary start brings a moved
// program's path up to date.
void COleBaseApp::RegisterServer(CSingleDocTemplate* docTemplate, std::string_view verb)
{
    const std::string typeId = DocString(docTemplate, CSingleDocTemplate::regFileTypeId);
    if (typeId.empty())
        return;
    // Each mark must be exactly two characters long, because the lookup below compares two
    // characters at a time.
    const std::array<std::pair<std::string, std::string>, 6> inserts = {{
        {"%1", StringFromCLSID(m_clsid)},
        {"%2", typeId},
        {"%3", ProgramPath()},
        {"%4", DocString(docTemplate, CSingleDocTemplate::fileNewName)},
        {"%5", DocString(docTemplate, CSingleDocTemplate::regFileTypeName)},
        {"%6", AppName()},
    }};
    // The inserts are replaced in one pass over each text, so that an insert's own "%n"
    // stays as it is.
    const auto format = [&inserts](std::string_view text) {
        std::string out;
        // With a type id "Suite.Site", "%2\CLSID" becomes "Suite.Site\CLSID". A "%" that starts no
        // known mark, as in "%7", is copied as it stands.
        for (std::size_t i = 0; i < text.size(); ++i) {
            bool replaced = false;
            if (text[i] == '%' && i + 1 < text.size()) {
                for (const auto& [mark, value] : inserts) {
                    if (text.substr(i, 2) == mark) {
                        out += value;
                        // Steps over the digit; the loop's own increment then moves on to the next
                        // character.
                        ++i;
                        replaced = true;
                        break;
                    }
                }
            }
            if (!replaced)
                out += text[i];
        }
        return out;
    };
    const std::string verbEntry = std::string(verb) + ",0,2";
    const std::string insertable = m_bInsertable ? "CLSID\\%1\\Insertable"
                                                 : "CLSID\\%1\\NotInsertable";
    // The bound must follow the number of rows: too many fail to compile, while too few leave
    // empty pairs that the loop below would write as well.
    const std::array<std::pair<std::string, std::string>, 16> entries = {{
        {"CLSID\\%1\\Verb\\0", verbEntry},
        {"%2\\protocol\\StdFileEditing\\verb\\0", std::string(verb)},
        {"CLSID\\%1", "%5"},
        {"CLSID\\%1\\AuxUserType\\2", "%4"},
        {"CLSID\\%1\\AuxUserType\\3", "%6"},
        {"CLSID\\%1\\DefaultIcon", "%3,1"},
        {"CLSID\\%1\\InProcHandler32", "ole32.dll"},
        {insertable, ""},
        {"CLSID\\%1\\LocalServer32", "%3"},
        {"CLSID\\%1\\MiscStatus", "32"},
        {"CLSID\\%1\\ProgID", "%2"},
        {"%2", "%5"},
        {"%2\\CLSID", "%1"},
        {"%2\\DefaultIcon", "%3,1"},
        {"%2\\Insertable", ""},
        {"%2\\protocol\\StdFileEditing\\server", "%3"},
    }};
    // Keys and values both go through format, so a mark works on either side of the table.
    for (const auto& [key, value] : entries)
        CRegistryKey(HKEY_CLASSES_ROOT, format(key)).SetString(format(value));
}

// Works from the program's own keys outwards: the classes, the user's profile, the URL handlers,
// the machine-wide keys and at last the desktop entry. A parent is considered only after what lies
// below it has been dealt with.
void COleBaseApp::UnregisterServer(CSingleDocTemplate* docTemplate)
{
    const std::string typeId = DocString(docTemplate, CSingleDocTemplate::regFileTypeId);
    const std::string extension = DocString(docTemplate, CSingleDocTemplate::filterExt);
    const std::string classId = StringFromCLSID(m_clsid);
    // The test keeps an empty name away from the delete, where it would stand for the root itself
    // instead of a key below it.
    if (!typeId.empty())
        DeleteKeyIfPresent(HKEY_CLASSES_ROOT, "", typeId);
    if (!extension.empty())
        DeleteKeyIfPresent(HKEY_CLASSES_ROOT, "", extension);
    DeleteKeyIfPresent(HKEY_CLASSES_ROOT, "CLSID", classId);

    // The profile goes; the suite's keys that other programs share (General among them) stay,
    // and only keys left empty are removed.
    const std::string company = "Software\\" + g_strCompany;
    const std::string product = company + "\\" + g_strProduct;
    const std::string current = product + "\\CurrentVersion";
    DeleteKeyIfPresent(HKEY_CURRENT_USER, current, AppName());
    // The existence test is needed because a missing key also reports no subkeys and no values;
    // without it, a missing CurrentVersion would pass for an empty one and the product key would
    // go.
    if (KeyExists(HKEY_CURRENT_USER, current) && !HasSubKeys(HKEY_CURRENT_USER, current) &&
        !HasValues(HKEY_CURRENT_USER, current)) {
        DeleteKeyIfPresent(HKEY_CURRENT_USER, company, g_strProduct);
        // Looked at only after the product key was up for deletion, so another product's key below
        // the company keeps the company key in place.
        if (KeyExists(HKEY_CURRENT_USER, company) && !HasSubKeys(HKEY_CURRENT_USER, company))
            DeleteKeyIfPresent(HKEY_CURRENT_USER, "Software", g_strCompany);
    }

    // Comes before the machine-wide tests, which then judge the keys as this call leaves them.
    if (!typeId.empty())
        UnregisterUrlHandlers(typeId, classId);
    const std::string machineCompany = "SOFTWARE\\" + g_strCompany;
    const std::string machineProduct = machineCompany + "\\" + g_strProduct;
    const std::string clsidKey = machineProduct + "\\CurrentVersion\\CLSID";
    // The product key goes only when the CLSID key is there with no values left and no scheme has
    // a key of its own. A missing Schemes key counts as having none.
    if (KeyExists(HKEY_LOCAL_MACHINE, clsidKey) && !HasValues(HKEY_LOCAL_MACHINE, clsidKey) &&
        !HasSubKeys(HKEY_LOCAL_MACHINE, machineProduct + "\\CurrentVersion\\Schemes")) {
        DeleteKeyIfPresent(HKEY_LOCAL_MACHINE, machineCompany, g_strProduct);
        if (KeyExists(HKEY_LOCAL_MACHINE, machineCompany) &&
            !HasSubKeys(HKEY_LOCAL_MACHINE, machineCompany))
            DeleteKeyIfPresent(HKEY_LOCAL_MACHINE, "SOFTWARE", g_strCompany);
    }
    // The verb is left empty here; the id and the type strings are derived just as they were for
    // the installation.
    RemoveDesktopEntry(DesktopFor(docTemplate, {}));
}

}  // namespace zl::fw
