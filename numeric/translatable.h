#pragma once
// Texts made by the Qt-free modules that a user reads, marked so that the translation tools find
// them; the interface translates them where it shows them (slc::TrText in platform/language.h).
//
// SLC_TR_NOOP(context, text) is the text itself. lupdate reads it as QT_TRANSLATE_NOOP. A message
// made of parts is one pattern with %1 .. %9 filled by slc::Fill, never a concatenation of marked
// pieces, so that the whole sentence is translated: the interface finds the pattern again in the
// finished message and translates the parts it filled in (numbers stay as they are).
// The contexts are the modules' names: "analysis", "series", "simulation", "formula", "numeric",
// "transform".
#include <initializer_list>
#include <string>
#include <string_view>

#define SLC_TR_NOOP(context, text) text

namespace slc {

// `pattern` with each %1 .. %9 replaced by the argument of that number (%1 is the first).
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace slc
