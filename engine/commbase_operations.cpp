#include "engine/commbase.h"

#include "engine/cdup_command.h"
#include "engine/cwd_command.h"
#include "engine/dele_command.h"
#include "engine/list_command.h"
#include "engine/login_command.h"
#include "engine/mkd_command.h"
#include "engine/pwd_command.h"
#include "engine/quit_command.h"
#include "engine/retr_command.h"
#include "engine/rmd_command.h"
#include "engine/site_command.h"
#include "engine/site_settings.h"
#include "engine/stor_command.h"
#include "engine/syst_command.h"

#include "framework/localfiles/local_file_name.h"

#include <filesystem>
#include <system_error>

namespace zl::engine {

namespace {

using Commands = std::vector<std::unique_ptr<Command>>;

template <typename T, typename... Args>
void add(Commands& commands, Args&&... args)
{
    commands.push_back(std::make_unique<T>(std::forward<Args>(args)...));
}

}  // namespace

CommBase::Queued CommBase::Queue(GroupTag tag, Commands commands)
{
    Queued result;
    // Read before AddGroup, so that it is the id this group is about to receive. After a refusal
    // the id is still filled in, so callers must test `queued` before relying on it.
    result.groupId = GetNextGroupId();
    result.queued = AddGroup(tag, std::move(commands));
    result.started = StartNext();
    return result;
}

bool CommBase::DiffersFromCurrent(OptionalPath folder) const
{
    const std::string* current = GetCurrentFolder();
    // While no current folder is known, any given folder differs. The comparison is by exact text:
    // "/pub" and "/pub/" count as different and cost a change of folder.
    return folder != nullptr && (current == nullptr || *current != *folder);
}

void CommBase::AddChangeDir(Commands& commands, OptionalPath folder)
{
    if (!DiffersFromCurrent(folder))
        return;
    add<CwdCommand>(commands, *this, *folder, 0u, false, kNoRequest);
    add<PwdCommand>(commands, *this, false);
}

void CommBase::AddRefresh(Commands& commands, Request request)
{
    add<PwdCommand>(commands, *this, request != kNoRequest);
    add<ListCommand>(commands, *this, request);
}

CommBase::Queued CommBase::Connect(bool sendSyst, bool sendPwd, bool stepMode, Request request)
{
    // The default GetSettings gives null without a notify sink, so such a session cannot queue a
    // log-on.
    const SiteSettings* settings = GetSettings();
    if (settings == nullptr)
        return {};
    const std::string initialFolder = settings->initialFolder;
    Commands commands;
    add<LoginCommand>(commands, *this);
    if (sendSyst)
        add<SystCommand>(commands, *this);
    if (sendPwd)
        add<PwdCommand>(commands, *this, true);
    // With both flags set and the initial folder "/pub", the group is LoginCommand, SystCommand,
    // PwdCommand, CwdCommand, PwdCommand: the folder is asked for again because the first answer
    // no longer holds after the change.
    if (!initialFolder.empty()) {
        add<CwdCommand>(commands, *this, initialFolder, 0u, stepMode, request);
        if (sendPwd)
            add<PwdCommand>(commands, *this, true);
    }
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::List(OptionalPath path, std::uint32_t delayMs, Request request)
{
    Commands commands;
    if (DiffersFromCurrent(path)) {
        add<CwdCommand>(commands, *this, *path, delayMs, false, kNoRequest);
        add<PwdCommand>(commands, *this, false);
    }
    add<ListCommand>(commands, *this, request);
    // The Navigation tag removes earlier listing and change-of-folder groups, so only the latest
    // requested folder is still listed.
    return Queue(GroupTag::Navigation, std::move(commands));
}

CommBase::Queued CommBase::ChangeDir(OptionalPath path, std::uint32_t delayMs)
{
    if (!DiffersFromCurrent(path))
        return {};
    Commands commands;
    add<CwdCommand>(commands, *this, *path, delayMs, false, kNoRequest);
    add<PwdCommand>(commands, *this, true);
    return Queue(GroupTag::Navigation, std::move(commands));
}

CommBase::Queued CommBase::Retrieve(ItemList remoteNames, std::optional<ItemList> localNames,
                                    Request request, int promptForName)
{
    return Retrieve(std::move(remoteNames), std::move(localNames), nullptr, request, promptForName);
}

CommBase::Queued CommBase::Retrieve(ItemList remoteNames, std::optional<ItemList> localNames,
                                    OptionalPath folder, Request request, int promptForName)
{
    Commands commands;
    AddChangeDir(commands, folder);
    add<RetrCommand>(commands, *this, std::move(remoteNames), std::move(localNames), request,
                     promptForName);
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::Send(ItemList localPaths, OptionalPath folder, bool refresh,
                                Request request)
{
    std::optional<ItemList> remoteNames = MakeRemoteNames(localPaths);
    if (!remoteNames)
        return {};
    Commands commands;
    AddChangeDir(commands, folder);
    add<StorCommand>(commands, *this, std::move(localPaths), std::move(*remoteNames), request);
    if (refresh)
        AddRefresh(commands, request);
    const Queued result = Queue(GroupTag::Independent, std::move(commands));
    Commands show;
    add<PwdCommand>(show, *this, true);
    Queue(GroupTag::Independent, std::move(show));
    return result;
}

CommBase::Queued CommBase::SendTree(const ItemList& localFolders, OptionalPath folder, bool refresh,
                                    char separator, Request request)
{
    std::optional<ItemList> bareNames = MakeRemoteNames(localFolders);
    if (!bareNames)
        return {};
    std::vector<std::string> localFiles;
    std::vector<std::string> remotePaths;
    for (int i = 0; i < localFolders.GetCount(); ++i) {
        const std::string* local = localFolders.GetAt(i);
        const std::string* bare = bareNames->GetAt(i);
        if (local == nullptr || bare == nullptr)
            continue;
        std::string prefix = *bare;
        if (prefix.empty() || prefix.back() != separator)
            prefix += separator;
        // Only the files directly inside each folder; its sub-folders are not entered, and
        // pipes, sockets and devices are no files to send.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(*local, error)) {
            std::error_code typeError;
            if (!entry.is_regular_file(typeError))
                continue;
            localFiles.push_back(entry.path().string());
            remotePaths.push_back(prefix + entry.path().filename().string());
        }
    }
    ItemList files(static_cast<int>(localFiles.size()));
    ItemList remote(static_cast<int>(remotePaths.size()));
    for (std::size_t i = 0; i < localFiles.size(); ++i) {
        if (!files.Add(localFiles[i]) || !remote.Add(remotePaths[i]))
            return {};
    }
    Commands commands;
    AddChangeDir(commands, folder);
    // A folder that is there already still gets its files.
    add<MkdCommand>(commands, *this, std::move(*bareNames), true);
    if (!localFiles.empty())
        add<StorCommand>(commands, *this, std::move(files), std::move(remote), request);
    if (refresh)
        AddRefresh(commands, request);
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::MakeDir(const std::string& name, bool refresh, Request request)
{
    // The null folder means the current one. The name goes through MakeRemoteNames, so "a/b" makes
    // only "b".
    return MakeDirs(ItemList{name}, nullptr, refresh, request);
}

CommBase::Queued CommBase::MakeDirPath(const std::string& path, OptionalPath folder, bool refresh,
                                       Request request)
{
    // "a/b" makes a, then a/b: each folder along the path that is missing, as typed.
    std::vector<std::string> prefixes;
    std::string prefix = !path.empty() && path.front() == '/' ? "/" : "";
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at) {
            if (!prefix.empty() && prefix.back() != '/')
                prefix += '/';
            prefix += path.substr(at, slash - at);
            prefixes.push_back(prefix);
        }
        at = slash + 1;
    }
    if (prefixes.empty())
        return {};
    ItemList names(static_cast<int>(prefixes.size()));
    for (const std::string& name : prefixes) {
        if (!names.Add(name))
            return {};
    }
    Commands commands;
    AddChangeDir(commands, folder);
    // A folder along the way that is there already is no failure.
    add<MkdCommand>(commands, *this, std::move(names), true);
    if (refresh)
        AddRefresh(commands, request);
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::MakeDirs(const ItemList& names, OptionalPath folder, bool refresh,
                                    Request request)
{
    std::optional<ItemList> bareNames = MakeRemoteNames(names);
    if (!bareNames)
        return {};
    Commands commands;
    AddChangeDir(commands, folder);
    add<MkdCommand>(commands, *this, std::move(*bareNames));
    if (refresh)
        AddRefresh(commands, request);
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::Site(const std::string& text, bool hold, Request request)
{
    Commands commands;
    add<SiteCommand>(commands, *this, text, hold, request);
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::SiteEach(std::vector<SiteText> texts, OptionalPath folder)
{
    Commands commands;
    if (texts.empty())
        return {};
    if (DiffersFromCurrent(folder))
        add<CwdCommand>(commands, *this, *folder, 0u, false, kNoRequest);
    for (SiteText& text : texts)
        add<SiteCommand>(commands, *this, std::move(text.text), false, text.request,
                         SiteCommand::Reply::Judged);
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::DeleteFiles(ItemList items, OptionalPath folder, bool refresh,
                                       Request request)
{
    Commands commands;
    AddChangeDir(commands, folder);
    add<DeleCommand>(commands, *this, std::move(items));
    if (refresh)
        add<ListCommand>(commands, *this, request);
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::RemoveDirs(ItemList items, OptionalPath folder, bool refresh,
                                      Request request)
{
    Commands commands;
    AddChangeDir(commands, folder);
    add<RmdCommand>(commands, *this, std::move(items));
    if (refresh)
        add<ListCommand>(commands, *this, request);
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::CdUp()
{
    Commands commands;
    add<CdupCommand>(commands, *this);
    add<PwdCommand>(commands, *this, true);
    // Independent removes nothing, so two requests in a row both run and climb two levels.
    return Queue(GroupTag::Independent, std::move(commands));
}

CommBase::Queued CommBase::Quit(bool dropQueued)
{
    Commands commands;
    add<QuitCommand>(commands, *this);
    // Everything removes the groups queued before, so the quit need not wait for them; otherwise
    // it takes its turn behind them.
    return Queue(dropQueued ? GroupTag::Everything : GroupTag::Independent, std::move(commands));
}

std::optional<ItemList> CommBase::MakeRemoteNames(const ItemList& paths)
{
    ItemList names(paths.GetCount());
    if (!names.IsValid())
        return std::nullopt;
    for (int i = 0; i < paths.GetCount(); ++i) {
        const std::string* path = paths.GetAt(i);
        if (path == nullptr)
            return std::nullopt;
        std::string_view text = *path;
        // "/home/docs//" is cut to "/home/docs" and gives "docs". The size test keeps a lone "/"
        // from being cut to nothing; it has no last component, so the result is none.
        while (text.size() > 1 && (text.back() == '/' || text.back() == '\\'))
            text.remove_suffix(1);
        const std::string_view name = fw::LastNameComponent(text);
        // Each name is set at its path's own index, which the callers rely on to pair the lists. A
        // single unusable name discards the whole list, so no caller sees a partly filled one.
        if (!fw::IsUsableFileName(name) || !names.SetAt(i, name))
            return std::nullopt;
    }
    return names;
}

}  // namespace zl::engine
