// The decoration's own built-in pictures, beside the frame side's, and the sources an opened file
// may hold.
import { builtInImagePaths } from '../../frames/imageSources';

export const illustratedBackground = { src: '/assets/lavande.jpg', title: 'Lavande fleurie', alt: 'Fond de fleurs lavande' } as const;

/** Every "/assets/…" picture a decoration document may name. */
export const decorationImagePaths = builtInImagePaths([illustratedBackground.src]);
