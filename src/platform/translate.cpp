/*
 * Keeps one translator and one interface language for the whole process, and turns the desktop's
 * locale settings into language codes to try. DesktopLanguageWishes collects the raw wishes, and
 * LanguageCandidates reduces them to codes, in order and without repeats. Tr looks up the
 * translator at each call, so a text fetched before SetTranslator is not changed by it.
 */
#include "platform/translate.h"

#include <algorithm>

namespace pimbly {

namespace {

TranslateFunction& Translator() {
  static TranslateFunction translate = nullptr;
  return translate;
}

// Built on the first call, so it is ready even for code that runs during static initialisation.
std::string& Language() {
  static std::string language = "en";
  return language;
}

}  // namespace

void SetTranslator(TranslateFunction translate) { Translator() = translate; }

std::string Tr(const char* context, const char* text) {
  if (!text || !*text) return {};
  const TranslateFunction translate = Translator();
  return translate ? translate(context, text) : std::string(text);
}

const std::string& UiLanguage() { return Language(); }
void SetUiLanguage(const std::string& language) { Language() = language; }

std::string Fill(std::string text, std::initializer_list<std::string> args) {
  // One pass, so a name that holds "%2" itself is not filled again.
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only one digit is read, so "%10" is "%1" followed by "0". A number beyond the arguments
    // stays in the text as written.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(text[i + 1] - '1');
      if (n < args.size()) {
        out += *(args.begin() + n);
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::vector<std::string> LanguageCandidates(const std::vector<std::string>& wishes) {
  std::vector<std::string> out;
  const auto add = [&out](const std::string& code) {
    if (!code.empty() && std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
  };
  for (const std::string& wish : wishes) {
    // "de_DE.UTF-8@euro": the language, its country, then the encoding and variant, unused.
    std::string code = wish.substr(0, wish.find_first_of(".@"));
    std::replace(code.begin(), code.end(), '-', '_');
    if (code.empty()) continue;
    if (code == "C" || code == "POSIX") code = "en";
    const std::string language = code.substr(0, code.find('_'));
    // Only two or three lower-case ASCII letters pass as a language, so "english" is dropped and
    // the next wish is tried.
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      continue;
    add(code);
    add(language);
    if (language == "en") break;
  }
  return out;
}

std::vector<std::string> DesktopLanguageWishes(const char* language, const char* lcAll,
                                               const char* lcMessages, const char* lang) {
  std::vector<std::string> wishes;
  if (language) {
    const std::string list = language;
    size_t start = 0;
    while (start <= list.size()) {
      // After the last colon find gives npos, which min turns into the list's size; start then
      // passes it and the loop ends. "de::fr" gives "de" and "fr", the empty piece being skipped.
      const size_t end = std::min(list.find(':', start), list.size());
      if (end > start) wishes.push_back(list.substr(start, end - start));
      start = end + 1;
    }
  }
  for (const char* locale : {lcAll, lcMessages, lang}) {
    if (locale && *locale) {
      wishes.emplace_back(locale);
      break;
    }
  }
  return wishes;
}

}  // namespace pimbly
