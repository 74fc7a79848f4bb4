#include "seriesvalues.h"

#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "numeric/real6.h"

namespace slc {

double SeriesValue(std::string_view text)
{
    return RoundToReal6(TextToValue(text));
}

bool ReadsAsValue(std::string_view text)
{
    try {
        SeriesValue(text);
        return true;
    } catch (const Error &) {
        return false;
    }
}

std::vector<double> SeriesValues(std::span<const std::string> texts)
{
    std::vector<double> values;
    values.reserve(texts.size());
    for (const std::string &text : texts)
        values.push_back(SeriesValue(text));
    return values;
}

std::vector<std::string> SeriesTexts(const LineSeries &series, std::uint16_t n)
{
    std::vector<std::string> texts;
    texts.reserve(n);
    for (std::uint16_t i = 0; i < n; ++i)
        texts.push_back(ValueToText(series.PointValue(i)));
    return texts;
}

void ReplacePoints(LineSeries &series, const std::vector<double> &values)
{
    series.ClearPoints();
    series.AppendPoints(0, values);
}

} // namespace slc
