/*
 * Builds the two registry writes that register the event source. The message file is the
 * interpreter in programFolder, which is joined to the file name as it stands and so must end with
 * its separator.
 */
#include "editor/core/EventSource.h"

#include "editor/core/RunValues.h"

namespace qv::editor {

std::vector<InstallEffect> EventSourceEffects(std::string_view programFolder) {
    return {
        WriteTextEffect(EventSourceKey(), "EventMessageFile",
                        {std::string(programFolder) + std::string(InterpreterFileName), true}),
        WriteIntegerEffect(EventSourceKey(), "TypesSupported", EventTypesSupported),
    };
}

} // namespace qv::editor
