// Built-in corner pieces of the decorations tab: two per older frame set, none for "aquarelle".
import { legacyFrameSets } from './frameCatalog';

export interface CornerDecoration {
  src: string;
  label: string;
}

export const cornerDecorations: readonly CornerDecoration[] = Object.freeze(
  legacyFrameSets
    .filter((set) => set.id !== 'aquarelle')
    .flatMap((set) => [
      { src: `/assets/${set.id}-haut-gauche.png`, label: `${set.type} 1` },
      { src: `/assets/${set.id}-bas-droite.png`, label: `${set.type} 2` },
    ]),
);
