/*
 * Holds one global prompt pointer, which must be reset before its object is destroyed.
 */
#include "engine/transfer_prompt.h"

namespace zl::engine {

namespace {
TransferPrompt* g_prompt = nullptr;
}  // namespace

void SetTransferPrompt(TransferPrompt* prompt)
{
    g_prompt = prompt;
}

TransferPrompt* GetTransferPrompt()
{
    return g_prompt;
}

}  // namespace zl::engine
