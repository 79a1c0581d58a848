/*
 * Builds the two registry writes that register the event source: the interpreter's full path as an
 * expandable message file, then the supported event types.
 */
#include "editor/core/installation/EventSource.h"

#include "editor/core/installation/RunValues.h"

namespace qv::editor {

std::vector<InstallEffect> EventSourceEffects(std::string_view programFolder) {
    return {
        WriteTextEffect(EventSourceKey(), "EventMessageFile",
                        {std::string(programFolder) + std::string(InterpreterFileName), true}),
        WriteIntegerEffect(EventSourceKey(), "TypesSupported", EventTypesSupported),
    };
}

} // namespace qv::editor
