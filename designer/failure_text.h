// The draft's failures and changes in the window's language.
#pragma once

#include <QString>
#include <functional>

#include "designer/draft_failure.h"
#include "designer/theme_draft.h"

namespace nerav::designer {

// Looks an English text of the context "Failures" up in a catalogue: its translation, or the
// text itself when there is none.
using FailureCatalogue = std::function<QString(const char* english)>;

// One translated sentence for the failure, in the window's installed language.
QString FailureText(const DraftFailure& failure);
// The same sentence from another catalogue (the command line's).
QString FailureText(const DraftFailure& failure, const FailureCatalogue& say);

// "Undo alignment", "Redo tone" ...: the caption of the undo or redo of a change.
QString UndoText(DraftChange change);
QString RedoText(DraftChange change);

}  // namespace nerav::designer
