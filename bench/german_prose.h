// German prose in ISO-8859-15 for the benchmarks: paragraphs of ordinary
// sentences with line breaks, about 2 % of their bytes umlauts, ß and €.
#pragma once

#include <string>

// The paragraph repeated, and cut, to `bytes` bytes.
inline std::string GermanProse(size_t bytes) {
  const std::string paragraph =
      "Am Rand des kleinen St\344dtchens liegt ein alter Bahnhof, an dem seit vielen Jahren nur "
      "noch "
      "selten ein Zug h\344lt. Die Fahrg\344ste warten auf der Bank unter dem Vordach, lesen die "
      "Zeitung oder schauen den Schwalben zu, die im Fr\374hjahr unter dem Dach ihre Nester bauen. "
      "Eine Fahrkarte in die Hauptstadt kostet 24,80 \244, eine Wochenkarte f\374r Sch\374ler "
      "19 \244. Der Vorsteher kennt jeden Gast beim Namen und wei\337, wer an welchem Tag zur "
      "Arbeit f\344hrt. Wenn der Wind aus Westen kommt, riecht es nach Regen und nach dem Heu "
      "von den Wiesen dr\374ben hinter den Gleisen. Im Herbst fallen die Bl\344tter der Linden auf "
      "den "
      "Bahnsteig, \334berall liegt Laub, und am Abend, wenn die letzte Bahn gefahren ist, kehrt "
      "Ruhe ein \374ber dem Ort.\n";
  std::string text;
  text.reserve(bytes + paragraph.size());
  while (text.size() < bytes) text += paragraph;
  text.resize(bytes);
  return text;
}
