// Operations on the card as a whole: the text template, the paper, the border and the page
// controls. Each works on a copy of the current document and ends in one undo step.
import { deepCopy } from '../editing/deepCopy';
import type { BorderEntry } from './model/borders';
import type { WeddingDocument } from './model/document';
import { pageGeometry } from './model/geometry';
import { isBorderPiece } from './model/items';
import { templateLines, type TemplateLanguage } from './model/templates';
import type { Edit, WeddingState } from './state';
import { templateQuestions } from './texts';

/** Replaces every text line by the template's nine, after the user said OK; images stay in order. */
export function applyTemplate(state: WeddingState, language: TemplateLanguage, confirm: (question: string) => boolean): Edit | null {
  if (!confirm(templateQuestions[language])) return null;
  const doc = deepCopy(state.doc);
  doc.items = [...doc.items.filter((item) => item.kind !== 'text'), ...templateLines(language, pageGeometry(doc).h)];
  return { doc, selectedItemId: null, libraryTab: 'textes' };
}

/** A new paper or orientation: every y and h follow the page height; a step even when nothing changes. */
export function changePaper(doc: WeddingDocument, paper: string, orientation: string = doc.orientation): WeddingDocument {
  const next = deepCopy(doc);
  const h0 = pageGeometry(next).h;
  next.paper = paper;
  next.orientation = orientation;
  const k = pageGeometry(next).h / h0;
  for (const item of next.items) {
    item.y *= k;
    item.h *= k;
  }
  return next;
}

function withoutPieces(doc: WeddingDocument): WeddingDocument {
  const next = deepCopy(doc);
  next.items = next.items.filter((item) => !isBorderPiece(item));
  return next;
}

/** The chosen border replaces any detached pieces, the current border's too. */
export function chooseBorder(state: Pick<WeddingState, 'doc'>, entry: BorderEntry): Edit {
  const doc = withoutPieces(state.doc);
  doc.border = entry.id;
  if (entry.solid && entry.color) doc.solidColor = entry.color;
  return { doc, selectedItemId: null, eraserOn: false };
}

/** The page fields the controls of the screen set directly. */
export type PageFields = Pick<
  WeddingDocument,
  | 'background'
  | 'backgroundImage'
  | 'backgroundOpacity'
  | 'backgroundBrightness'
  | 'texture'
  | 'borderScale'
  | 'borderOpacity'
  | 'borderThickness'
  | 'solidColor'
  | 'solidBorderMm'
>;

export function setPageFields(doc: WeddingDocument, fields: Partial<PageFields>): WeddingDocument {
  return Object.assign(deepCopy(doc), fields);
}

/** A slider of a factor shows the stored value times 100, rounded; a missing one shows its default. */
export function percent(value: unknown, fallback: number): number {
  return Math.round((typeof value === 'number' && Number.isFinite(value) ? value : fallback) * 100);
}

export function shown(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
}
