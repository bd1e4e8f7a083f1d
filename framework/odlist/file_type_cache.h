#pragma once

// CFileTypeCache: type names and icons of files, without the files being present. Two image
// lists (16 and 32 pixels) with one type name per image, so that all files of one type share
// one image. A type comes from the program's own file types in HKEY_CLASSES_ROOT first, then
// from the desktop's MIME database and icon theme; where the theme has no icon, a generic file
// icon stands in.
//
// The images begin with the fixed ones the owner adds at creation; ResetToFixed drops the type
// images, so their indices are valid until the next reset.

#include "platform/ui/controls/image_list.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class QIcon;

namespace zl::fw {

class CFileTypeCache {
public:
    CFileTypeCache();

    // `count` images from each strip (the small one to the small list), with empty type names;
    // the index of the first.
    int AddFixedImages(int count, const QPixmap& smallStrip, const QPixmap& largeStrip,
                       QColor mask);
    int AddFixedIcon(const QIcon& smallIcon, const QIcon& largeIcon);
    void MarkFixed();
    void ResetToFixed();

    // 0 the small list, 1 the large list.
    [[nodiscard]] ui::ImageList* GetImageList(int which);

    // The type name and image of a local file; true when its extension is registered.
    bool GetTypeInfo(std::string_view path, std::string& typeName, int& image);
    // The same for a remote file name (a path's last component counts), from the name alone.
    bool GetRemoteTypeInfo(std::string_view name, std::string& typeName, int& image);
    // The same without a copy: the type name stays valid until ResetToFixed.
    const std::string& RemoteTypeName(std::string_view name, int& image);
    // The type name of an image; it stays valid until ResetToFixed.
    [[nodiscard]] const std::string& TypeName(int image) const;

    // Whether the desktop can open files of the name's type.
    [[nodiscard]] bool HasAssociatedProgram(std::string_view name) const;
    [[nodiscard]] bool FindProgram(std::string_view path) const;
    // Opens the file with the desktop's program for its type.
    void Launch(std::string_view path) const;

    // The text after the last '.' of the last component; none without a '.'.
    [[nodiscard]] static std::string_view Extension(std::string_view name);

private:
    struct Type {
        std::string typeName;
        bool registered = false;
        int image = -1;
    };

    [[nodiscard]] Type Resolve(std::string_view name, bool local);
    [[nodiscard]] const Type& RemoteType(std::string_view name);
    [[nodiscard]] int ImageFor(const std::string& typeName, const QIcon& icon);

    ui::ImageList m_small;
    ui::ImageList m_large;
    std::deque<std::string> m_typeNames;  // a deque: names handed out stay where they are
    std::unordered_map<std::string, int> m_imageByType;
    // Looked up by a view of the name's extension, without making a string of it.
    struct ExtensionHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, Type, ExtensionHash, std::equal_to<>> m_byExtension;
    int m_nFixed = 0;
};

}  // namespace zl::fw
