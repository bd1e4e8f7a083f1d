/*
 * Gives a file name its type name and an image number, asking the registry first and the MIME
 * database after it. The small list, the large list and m_typeNames run in parallel: image i means
 * the same in all three, so whatever adds or removes an entry does it in each. Images added by the
 * caller come first, MarkFixed notes where they end, and ResetToFixed cuts back to that point.
 * Resolve does the lookup and ImageFor shares one image per type name; remote names are also
 * cached by extension.
 */
#include "framework/odlist/file_type_cache.h"

#include "framework/registry/registry_key.h"
#include "platform/ui/controls/qt_text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QMimeDatabase>
#include <QStyle>
#include <QUrl>

#include <algorithm>

namespace zl::fw {

namespace {

// The type name the program registered for the extension: ".ext" names its class, whose
// default value is the type name. Nothing is created on the way.
bool RegisteredTypeName(std::string_view extension, std::string& typeName)
{
    CRegistryKey classes(reg::HKEY_CLASSES_ROOT, std::string());
    std::string key(1, '.');
    key.append(extension);
    if (!classes.KeyExists(key))
        return false;
    classes.SetSubKey(std::string(1, '\\').append(key));
    // An extension that exists counts as registered even when it names no class or a missing one;
    // typeName then stays empty and Resolve picks a name.
    const std::string className = classes.GetString();
    if (!className.empty() &&
        CRegistryKey(reg::HKEY_CLASSES_ROOT, std::string()).KeyExists(className))
        typeName = CRegistryKey(reg::HKEY_CLASSES_ROOT, className).GetString();
    return true;
}

QMimeType MimeTypeOf(std::string_view name, bool local)
{
    static const QMimeDatabase database;
    const QString file = ui::ToQString(name);
    // A remote file is known by its name only; a local one may also be read.
    return database.mimeTypeForFile(
        file, local ? QMimeDatabase::MatchDefault : QMimeDatabase::MatchExtension);
}

QIcon IconOf(const QMimeType& mime)
{
    // A theme may lack the exact icon, so the generic one for the kind comes next and the style's
    // plain file icon last.
    QIcon icon = QIcon::fromTheme(mime.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(mime.genericIconName());
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return icon;
}

}  // namespace

CFileTypeCache::CFileTypeCache() : m_small(QSize(16, 16)), m_large(QSize(32, 32))
{
}

// Returns the number of the first new image. With count 4, a strip of 3 pictures is filled up with
// one empty icon and a strip of 6 loses its last two.
int CFileTypeCache::AddFixedImages(int count, const QPixmap& smallStrip, const QPixmap& largeStrip,
                                   QColor mask)
{
    const int first = static_cast<int>(m_typeNames.size());
    for (auto [list, strip] :
         {std::pair{&m_small, &smallStrip}, std::pair{&m_large, &largeStrip}}) {
        const int before = list->GetImageCount();
        list->AddStrip(*strip, mask);
        // Every name has its image in both lists, also when a strip is short.
        while (list->GetImageCount() > before + count)
            list->Remove(list->GetImageCount() - 1);
        while (list->GetImageCount() < before + count)
            list->Add(QIcon());
    }
    for (int i = 0; i < count; ++i)
        m_typeNames.emplace_back();
    return first;
}

int CFileTypeCache::AddFixedIcon(const QIcon& smallIcon, const QIcon& largeIcon)
{
    m_small.Add(smallIcon);
    m_large.Add(largeIcon);
    m_typeNames.emplace_back();
    return static_cast<int>(m_typeNames.size()) - 1;
}

void CFileTypeCache::MarkFixed()
{
    m_nFixed = static_cast<int>(m_typeNames.size());
}

void CFileTypeCache::ResetToFixed()
{
    // From the end down, so that the numbers still to be removed do not shift.
    for (int i = m_small.GetImageCount() - 1; i >= m_nFixed; --i)
        m_small.Remove(i);
    for (int i = m_large.GetImageCount() - 1; i >= m_nFixed; --i)
        m_large.Remove(i);
    m_typeNames.resize(std::size_t(m_nFixed));
    // Both maps lead to image numbers that may just have been cut off, so they are emptied too;
    // references handed out by RemoteType end here.
    m_imageByType.clear();
    m_byExtension.clear();
}

ui::ImageList* CFileTypeCache::GetImageList(int which)
{
    return which == 0 ? &m_small : which == 1 ? &m_large : nullptr;
}

std::string_view CFileTypeCache::Extension(std::string_view name)
{
    // "a.tar.gz" gives "gz"; "a." and "a" both give an empty view. The result points into the
    // caller's text.
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

CFileTypeCache::Type CFileTypeCache::Resolve(std::string_view name, bool local)
{
    const std::string_view extension = Extension(name);
    Type type;
    if (!extension.empty())
        type.registered = RegisteredTypeName(extension, type.typeName);
    const QMimeType mime = MimeTypeOf(name, local);
    // isDefault means application/octet-stream, the database's answer for an unknown type; the
    // name is then made from the extension below.
    if (type.typeName.empty() && !mime.isDefault() && !extension.empty())
        type.typeName = mime.comment().toStdString();
    if (type.typeName.empty()) {
        if (extension.empty()) {
            type.typeName = "File";
        } else {
            // An unknown "a.q7x" becomes "Q7X File"; characters outside a to z stay as they are.
            std::string upper(extension);
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
            type.typeName = std::move(upper.append(" File"));
        }
    }
    type.image = ImageFor(type.typeName, IconOf(mime));
    return type;
}

const CFileTypeCache::Type& CFileTypeCache::RemoteType(std::string_view name)
{
    // Remote files of one extension share one type: the registry and the MIME database are
    // asked once per extension, not once per file.
    const std::string_view extension = Extension(name);
    if (const auto found = m_byExtension.find(extension); found != m_byExtension.end())
        return found->second;
    Type type = Resolve(name, false);
    return m_byExtension.emplace(std::string(extension), std::move(type)).first->second;
}

// The type name is the key: the first icon seen for it is kept and a later one is ignored.
int CFileTypeCache::ImageFor(const std::string& typeName, const QIcon& icon)
{
    if (const auto found = m_imageByType.find(typeName); found != m_imageByType.end())
        return found->second;
    m_small.Add(icon);
    m_large.Add(icon);
    m_typeNames.push_back(typeName);
    const int image = static_cast<int>(m_typeNames.size()) - 1;
    m_imageByType.emplace(typeName, image);
    return image;
}

bool CFileTypeCache::GetTypeInfo(std::string_view path, std::string& typeName, int& image)
{
    const Type type = Resolve(path, true);
    typeName = type.typeName;
    image = type.image;
    return type.registered;
}

bool CFileTypeCache::GetRemoteTypeInfo(std::string_view name, std::string& typeName, int& image)
{
    const Type& type = RemoteType(name);
    typeName = type.typeName;
    image = type.image;
    return type.registered;
}

const std::string& CFileTypeCache::RemoteTypeName(std::string_view name, int& image)
{
    const Type& type = RemoteType(name);
    image = type.image;
    return type.typeName;
}

// A number out of range, -1 included, gives the empty string, as do the fixed images, whose names
// are empty.
const std::string& CFileTypeCache::TypeName(int image) const
{
    static const std::string none;
    return image >= 0 && std::size_t(image) < m_typeNames.size() ? m_typeNames[std::size_t(image)]
                                                                 : none;
}

bool CFileTypeCache::HasAssociatedProgram(std::string_view name) const
{
    return FindProgram(name);
}

// Goes by the name alone, so the file need not exist. Either a registered extension or a known
// MIME type is enough.
bool CFileTypeCache::FindProgram(std::string_view path) const
{
    std::string typeName;
    const std::string_view extension = Extension(path);
    return (!extension.empty() && RegisteredTypeName(extension, typeName)) ||
           !MimeTypeOf(path, false).isDefault();
}

void CFileTypeCache::Launch(std::string_view path) const
{
    // fromLocalFile keeps '#', '?' and '%' as parts of the path, where reading it as a URL would
    // give them a meaning.
    QDesktopServices::openUrl(QUrl::fromLocalFile(ui::ToQString(path)));
}

}  // namespace zl::fw
