// SPDX-License-Identifier: MIT
// Amounts, their text and their conversion: the whole interface of the
// converter core in one include.
//
// Each algorithm has a header of its own, with its contract:
//   type_montant.h      Montant, the x87 extended amount
//   separateurs.h       Separateur, Separateurs, LireSeparateurs
//   puissance_dix.h     PuissanceDix
//   formater_montant.h  FormaterMontant
//   lire_montant.h      LireMontant, EConvertError
//   suppr_milliers.h    SupprMilliers, the grouping taken out before reading;
//                       GroupementValide, the grouping of a text pasted whole
//   conversion.h        Taux, TauxDeParite, Convertir, Ecriture, EOverflow
#pragma once

#include "converter/conversion.h"
#include "converter/formater_montant.h"
#include "converter/lire_montant.h"
#include "converter/puissance_dix.h"
#include "converter/separateurs.h"
#include "converter/suppr_milliers.h"
#include "converter/type_montant.h"
