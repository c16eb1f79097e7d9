#pragma once
// The texts a person reads, in their own language. The window's code has no Qt, so it asks Tr,
// which the view answers from the translation chosen at start; until then (and in the tests)
// Tr gives back the English source text. Texts kept in tables are marked with TR_NOOP, so the
// translation tools find them, and translated where they are shown.
#include <initializer_list>
#include <string>
#include <vector>

// Marks a text for the translation tools without translating it here.
#define TR_NOOP(context, text) text

namespace pimbly {

using TranslateFunction = std::string (*)(const char* context, const char* text);

// The translation every Tr goes through from now on; nullptr for the English source texts.
void SetTranslator(TranslateFunction translate);
std::string Tr(const char* context, const char* text);
inline std::string Tr(const char* context, const std::string& text) {
  return Tr(context, text.c_str());
}

// The language the texts are shown in ("en", "de", "fr" ...): files that come in one language
// each (the help) are chosen by it.
const std::string& UiLanguage();
void SetUiLanguage(const std::string& language);

// A translated text with its numbers and names put in: "%1", "%2" ... in the order a language
// needs them, since word order differs between languages.
std::string Fill(std::string text, std::initializer_list<std::string> args);

// The languages worth trying for a list of wishes, most wanted first: each wish as the desktop
// writes it ("de_DE.UTF-8", "fr", "C"), given as "de_DE" then "de". Stops at English (and at
// "C" or "POSIX", which mean English), since nothing after it can be shown.
std::vector<std::string> LanguageCandidates(const std::vector<std::string>& wishes);

// The desktop's wishes: LANGUAGE (a list separated by ':'), then the locale (LC_ALL,
// LC_MESSAGES, LANG), the first of those set, as the C library reads them.
std::vector<std::string> DesktopLanguageWishes(const char* language, const char* lcAll,
                                               const char* lcMessages, const char* lang);

}  // namespace pimbly
