// The French and Malagasy text templates and the nine lines they put on a card.
import { newId } from '../../frames/newId';
import type { WeddingTextItem } from './items';

export type TemplateLanguage = 'fr' | 'mg';

export interface TemplateLine {
  text: string;
  /** Where the line's middle lies, as a fraction of the page height. */
  fraction: number;
  size: number;
  bold: boolean;
}

export const serifFont = 'Georgia, serif';
export const scriptFont = 'Segoe Script, Georgia, serif';
export const templateTextColor = '#4b3540';
/** The names' line takes the script font. */
const scriptSize = 69;

const line = (text: string, fraction: number, size: number, bold = false): TemplateLine => ({ text, fraction, size, bold });

export const weddingTemplates: Readonly<Record<TemplateLanguage, readonly TemplateLine[]>> = {
  fr: [
    line('FAIRE-PART DE MARIAGE', 0.14, 38, true),
    line('Les familles [NOM] et [NOM]', 0.25, 30),
    line('ont la joie de vous inviter au mariage de', 0.32, 27),
    line('[PRÉNOM]  &  [PRÉNOM]', 0.44, scriptSize),
    line('Le [jour] [date] à [heure]', 0.55, 33, true),
    line('Cérémonie : [lieu et adresse]', 0.63, 29),
    line('Réception : [lieu et adresse]', 0.7, 29),
    line('Votre présence sera notre plus beau cadeau.', 0.8, 27),
    line('Merci de confirmer votre présence : [téléphone]', 0.88, 24),
  ],
  mg: [
    line('FANASANA AMIN’NY FANAMBADIANA', 0.14, 36, true),
    line('Ny fianakavian’i [ANARANA] sy [ANARANA]', 0.25, 30),
    line('dia faly manasa anao hiara-paly amin’ny fanambadian’i', 0.32, 27),
    line('[ANARANA]  &  [ANARANA]', 0.44, scriptSize),
    line('Ny [andro] [daty] amin’ny [ora]', 0.55, 33, true),
    line('Fanamasinana : [toerana sy adiresy]', 0.63, 29),
    line('Fandraisana : [toerana sy adiresy]', 0.7, 29),
    line('Ny fahatongavanao no hafalianay.', 0.8, 27),
    line('Azafady, hamafiso ny fahatongavana : [finday]', 0.88, 24),
  ],
};

/** Nine new lines for a page `pageHeight` units high: boxes 700 × 96 centred on their fraction. */
export function templateLines(language: TemplateLanguage, pageHeight: number): WeddingTextItem[] {
  return weddingTemplates[language].map((t) => ({
    id: newId(),
    kind: 'text',
    text: t.text,
    x: 150,
    y: pageHeight * t.fraction - 48,
    w: 700,
    h: 96,
    rotation: 0,
    opacity: 1,
    fontSize: t.size,
    font: t.size === scriptSize ? scriptFont : serifFont,
    color: templateTextColor,
    bold: t.bold,
    align: 'center',
  }));
}
