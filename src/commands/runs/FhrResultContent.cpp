/*
 * Builds the content of the FHR window from a run's result texts: the caption joins the window
 * prefix with the title, and number texts 1 to 5 fill, in that order, the single, doubled,
 * examination, total and grade fields.
 */
#include "commands/runs/FhrResultContent.h"

#include "storage/QtText.h"

namespace velmora {

FhrResultContent FhrResultContentOf(const ResultTexts& texts)
{
    FhrResultContent content;
    content.caption = QString::fromUtf8(kFhrWindowPrefix) + toQString(texts.titel);
    content.student = toQString(texts.schuelerText.view());
    content.single = toQString(texts.number(1).view());
    content.doubled = toQString(texts.number(2).view());
    content.examinations = toQString(texts.number(3).view());
    content.total = toQString(texts.number(4).view());
    content.grade = toQString(texts.number(5).view());
    return content;
}

}  // namespace velmora
