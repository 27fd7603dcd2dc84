// The workspace's own words: status lines, alerts and the fixed lists of the screen.
import type { ExportFormat } from '../shell/exportCanvas';

export const statusTexts = {
  start: 'Modifiez chaque ligne ou déplacez-la directement sur la page.',
  ornamentAdded: 'Ornement ajouté : déplacez-le et tirez ses coins directement sur la page.',
  detachedWhole: 'Bordure entière mobile : déplacez, agrandissez ou gommez.',
  detachedCorners: 'Quatre coins indépendants : déplacez, gommez ou supprimez chacun.',
  detachedParts: 'Huit parties indépendantes : déplacez, gommez ou supprimez chaque bord et coin.',
} as const;

export function exportedStatus(size: { width: number; height: number }, mm: { mmW: number; mmH: number }): string {
  return `Faire-part exporté : ${size.width} × ${size.height} pixels, ${Math.round(mm.mmW)} × ${Math.round(mm.mmH)} mm.`;
}

export const alertPrefixes = {
  border: 'MESSAGE IMPORTANT : bordure indisponible. ',
  image: 'MESSAGE IMPORTANT : impossible de lire cette image. ',
} as const;

export const errorMessages = {
  notAnImage: 'Choisissez une image.',
  readFailed: 'Lecture impossible',
  undecodable: 'Image non reconnue',
  noCanvas: 'Canvas indisponible',
} as const;

export const templateQuestions = {
  fr: 'MESSAGE IMPORTANT : remplacer les textes actuels par le modèle français ?',
  mg: 'MESSAGE IMPORTANT : remplacer les textes actuels par le modèle malgache ?',
} as const;

export const weddingFonts = [
  { value: 'Georgia, serif', label: 'Élégante' },
  { value: 'Segoe Script, Georgia, serif', label: 'Manuscrite' },
  { value: 'Palatino Linotype, Georgia, serif', label: 'Classique' },
  { value: 'Arial, sans-serif', label: 'Moderne' },
  { value: 'Times New Roman, serif', label: 'Traditionnelle' },
] as const;

export const weddingSwatches = ['#fffaf4', '#ffffff', '#f6e9e9', '#eaf1ed', '#f1e9de', '#202c35', '#f5e9d1'] as const;

export const weddingTextures = [
  { value: 'aucune', label: 'Aucune' },
  { value: 'lin', label: 'Papier texturé' },
  { value: 'confettis', label: 'Points délicats' },
] as const;

export const exportFormats: readonly { value: ExportFormat; label: string }[] = [
  { value: 'pdf', label: 'PDF' },
  { value: 'jpeg', label: 'JPEG' },
  { value: 'png', label: 'PNG' },
  { value: 'webp', label: 'WebP' },
];

export const eraserBrushes = [
  { label: 'Petite', size: 0.03 },
  { label: 'Moyenne', size: 0.06 },
  { label: 'Grande', size: 0.11 },
] as const;

export const exportBaseName = 'faire-part-mariage-';
export const exportQuality = 0.96;
