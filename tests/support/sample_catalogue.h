#pragma once

namespace panuvo::testing {

// Three catalogue rows in the six languages: flour (g), milk (ml), salt (g).
inline constexpr const char* SAMPLE_CATALOGUE = R"~(<c>
  <ingredient name="Bloem (g)"><translations>
    <translation lang="FR">Farine (g)</translation><translation lang="EN">Flour (g)</translation>
    <translation lang="DE">Mehl (g)</translation><translation lang="ES">Harina (g)</translation>
    <translation lang="IT">Farina (g)</translation></translations></ingredient>
  <ingredient name="Melk (ml)"><translations>
    <translation lang="FR">Lait (ml)</translation><translation lang="EN">Milk (ml)</translation>
    <translation lang="DE">Milch (ml)</translation><translation lang="ES">Leche (ml)</translation>
    <translation lang="IT">Latte (ml)</translation></translations></ingredient>
  <ingredient name="Zout (g)"><translations>
    <translation lang="FR">Sel (g)</translation><translation lang="EN">Salt (g)</translation>
    <translation lang="DE">Salz (g)</translation><translation lang="ES">Sal (g)</translation>
    <translation lang="IT">Sale (g)</translation></translations></ingredient>
</c>)~";

} // namespace panuvo::testing
