#pragma once

// DataCommand: what the listing, the retrieve and the store share: the representation type
// (TYPE), the data connection (PORT with a listening socket of ours, or PASV), the abort
// (ABOR after the Telnet interrupt and synch) and the end of each item, which comes when
// both its final reply and the close of the data connection have come, in either order.
//
// The data connection is made only with the control connection's peer: in passive mode the
// client connects there and takes only the port from the 227 reply; in active mode a
// connection from any other address is refused. The listen and data sockets never outlive
// the command: its end closes them.

#include "engine/command.h"
#include "engine/command_steps.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zl::engine {

class LocalFile;

class DataCommand : public Command {
public:
    enum class Kind { Listing, Retrieve, Store };

    DataCommand(CommBase& owner, Request request, Kind kind);
    ~DataCommand() override;

    // Begins the transfer of the current item.
    void Start() override;
    void OnReply(const ReplyLine& reply) override;
    void OnAccept(CommSocket* socket, int error) override;
    void OnConnect(CommSocket* socket, int error) override;
    void OnReceive(CommSocket* socket, int error) override;
    void OnClose(CommSocket* socket, int error) override;
    // With a data connection: only the abort goes out, and the command ends through the
    // server's replies and the data close. Without one: the command ends failed at once.
    bool Cancel() override;
    // The transfer ends failed as well as the command.
    void Abandon() override;

    [[nodiscard]] virtual bool OpenLocal() = 0;
    virtual void CloseLocal();
    [[nodiscard]] virtual const char* GetLocalName();
    [[nodiscard]] virtual const char* GetRemoteName();
    // True when a TYPE line went out, whose reply is then awaited.
    [[nodiscard]] virtual bool SendType();
    // True when the set-up is complete and the reply is the caller's to handle.
    [[nodiscard]] virtual bool OnSetupReply(const ReplyLine& reply);
    [[nodiscard]] virtual int GetItemIndex();
    [[nodiscard]] virtual bool SendVerb() = 0;
    // Ends the whole command: closes the data connection and the local file, reports the
    // end of the transfer and finishes with `result`.
    virtual void EndTransfer(CommandState result);

    // The size a 150 reply announces ("... (512 bytes)."), 0 when it names none.
    [[nodiscard]] static std::int64_t ParseSize(std::string_view line);
    // The port of a 227 reply's six numbers, none when they are not all there and in range.
    [[nodiscard]] static std::optional<unsigned> ParsePassivePort(std::string_view line);

protected:
    [[nodiscard]] bool SendTypeCode(char code);
    void Abort();
    void FinishDeferred(CommandState result) override;
    // What every end does before the command finishes: the data connection and the local
    // file are closed and the end of the transfer is reported.
    virtual void WindUp();

    // Bytes read from the data connection; `data[-1]` may be written. False fails the item.
    [[nodiscard]] virtual bool TakeData(char* data, std::size_t length);
    // The data connection has closed (also after an error).
    virtual void OnDataEnd();
    // Gives a received file its name once its item has gone well; false fails the item.
    [[nodiscard]] virtual bool CompleteLocal();
    // The current item went well: the next item, or the end.
    virtual void ItemSucceeded();

    // Counts `length` more bytes moved and reports progress now and then (always when
    // `force`); an abort asked for by the window is sent.
    void CountBytes(std::int64_t length, bool force = false);
    // The data connection has ended on our side (a store's last byte sent).
    void DataClosed();
    // The item cannot end well any more; it still ends through the replies and the close.
    void FailItem();
    [[nodiscard]] bool IsAbortSent() const { return m_abortSent; }
    [[nodiscard]] bool IsEndReplySeen() const { return m_endReplySeen; }
    [[nodiscard]] bool IsItemFailed() const
    {
        return m_step == DataStep::Failed || m_step == DataStep::Draining;
    }
    // The data connection is up and the local file open: bytes may move.
    [[nodiscard]] bool IsDataReady() const
    {
        return m_step == DataStep::Moving || m_step == DataStep::Draining;
    }
    [[nodiscard]] Kind GetKind() const { return m_kind; }
    // Transfer type of the settings (ASCII, binary, local); binary without settings.
    [[nodiscard]] int GetTransferType();

    std::unique_ptr<LocalFile> m_localFile;
    std::int64_t m_size = 0;

private:
    enum class AcceptResult { Accepted, Refused, Failed };

    [[nodiscard]] bool SendPort();
    [[nodiscard]] AcceptResult AcceptData();
    [[nodiscard]] bool ConnectPassive(std::string_view line);
    // The data connection is up: the local file is opened and the start reported.
    [[nodiscard]] bool DataConnected();
    // The verb has gone out; a connection the server made before it is taken up now.
    void VerbSent();
    void EndReply(bool failed);
    void ItemEnded();
    void ReceiveData();
    void ReleaseSockets();

    const Kind m_kind;
    bool m_setupDone = false;
    bool m_passive = false;
    bool m_abortSent = false;
    bool m_endReplySeen = false;
    bool m_dataClosed = false;
    DataStep m_step = DataStep::SettingUp;
    std::int64_t m_done = 0;
    std::chrono::steady_clock::time_point m_lastProgress;
    // Where a passive data connection goes ("127.0.0.1:50123"), for the log.
    std::string m_passivePeer;
};

}  // namespace zl::engine
