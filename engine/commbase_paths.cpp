/*
 * Passes a caller's path through the optional path conversion, which may rewrite the string in
 * place; when no conversion is set, the path stays exactly as it came.
 */
#include "engine/commbase.h"

#include "engine/remote_path_conversion.h"

namespace zl::engine {

void CommBase::NotifyParserFolderStart(std::string& path) const
{
    if (m_pathConversion != nullptr)
        m_pathConversion->ToHostFolderName(path);
}

void CommBase::NotifyParserFolderFailed(std::string& path) const
{
    if (m_pathConversion != nullptr)
        m_pathConversion->RevertFolderName(path);
}

void CommBase::NotifyParserCurrentPath(std::string& path) const
{
    if (m_pathConversion != nullptr)
        m_pathConversion->FromHostPath(path);
}

}  // namespace zl::engine
